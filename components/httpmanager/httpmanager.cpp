#include "httpmanager.h"

#include "logger.h"
#include "signatureverifier.h"

#include <QDebug>
#include <QFile>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

// A signature is 64 bytes; anything much longer is not one.
constexpr qint64 kMaxSignatureBytes = 4096;

QString partial_name(const QString& file_name)
{
    return file_name + QStringLiteral(".part");
}

} // namespace

HttpManager::HttpManager(QObject* parent)
    : QObject(parent)
    , public_key_(signature_verifier::builtin_public_key())
{
}

HttpManager::~HttpManager()
{
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
        delete reply_;
    }
    if (file_) {
        file_->close();
        delete file_;
        QFile::remove(partial_name(file_name_));
    }
}

void HttpManager::download_file(QString url, QString file_name)
{
    if (is_downloading()) {
        LOG("error", "HttpManager::download_file a download is under way");
        return;
    }
    last_ok_ = false;
    cancelled_ = false;
    file_name_ = file_name;
    if (url.isEmpty() || file_name.isEmpty()) {
        qDebug() << "HttpManager::download_file download file url/file_name is empty!";
        LOG("error", "HttpManager::download_file download file url/file_name is empty!");
        finish(false);
        return;
    }
    const QUrl requested = QUrl::fromUserInput(url);
    if (!requested.isValid()) {
        LOG("error", "HttpManager::download_file url invalid!");
        finish(false);
        return;
    }
    file_ = new QFile(partial_name(file_name));
    if (!file_->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        LOG("error", "HttpManager::download_file open file error:%s", file_->errorString().toUtf8().constData());
        file_->deleteLater();
        file_ = nullptr;
        finish(false);
        return;
    }
    start_request(requested);
}

QNetworkReply* HttpManager::get(const QUrl& url)
{
    if (!manager_) {
        manager_ = std::make_unique<QNetworkAccessManager>();
        connect(manager_.get(), &QNetworkAccessManager::sslErrors, this, &HttpManager::slot_ssl_errors);
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = manager_->get(request);
    connect(reply, &QNetworkReply::finished, this, &HttpManager::http_finished);
    connect(reply, &QNetworkReply::readyRead, this, &HttpManager::http_ready_read);
    return reply;
}

void HttpManager::start_request(QUrl requestedUrl)
{
    url_ = requestedUrl;
    cancelled_ = false;
    stage_ = Stage::File;
    signature_.clear();
    reply_ = get(url_);
    connect(reply_, &QNetworkReply::downloadProgress, this, &HttpManager::slot_process);
    LOG("debug", "HttpManager start_request");
}

void HttpManager::start_signature()
{
    stage_ = Stage::Signature;
    QUrl signature_url = url_;
    signature_url.setPath(url_.path() + QStringLiteral(".sig"));
    reply_ = get(signature_url);
}

void HttpManager::http_ready_read()
{
    if (!reply_) {
        return;
    }
    if (stage_ == Stage::File) {
        if (file_ && file_->write(reply_->readAll()) < 0) {
            LOG("error", "Download failed:%s", file_->errorString().toUtf8().constData());
            reply_->abort();
        }
        return;
    }
    signature_.append(reply_->readAll());
    if (signature_.size() > kMaxSignatureBytes) {
        reply_->abort();
    }
}

void HttpManager::slot_process(qlonglong bytesRead, qlonglong totalBytes)
{
    QVariantMap progress;
    progress.insert(QStringLiteral("read_bytes"), bytesRead);
    progress.insert(QStringLiteral("total_bytes"), totalBytes);
    // Without a known total there is no rate to tell.
    if (totalBytes > 0) {
        const double rate = static_cast<double>(bytesRead) * 100.0 / static_cast<double>(totalBytes);
        progress.insert(QStringLiteral("rate"), rate);
        LOG("debug", "HttpManager::slot_process %.2f%%(%lld/%lld)", rate, static_cast<long long>(bytesRead),
            static_cast<long long>(totalBytes));
    } else {
        LOG("debug", "HttpManager::slot_process %lld bytes of an unknown total", static_cast<long long>(bytesRead));
    }
    emit sig_download_process(progress);
}

void HttpManager::http_finished()
{
    QNetworkReply* reply = reply_;
    if (!reply) {
        return;
    }
    reply_ = nullptr;
    reply->deleteLater();
    const bool failed = reply->error() != QNetworkReply::NoError;

    if (stage_ == Stage::File) {
        LOG("debug", "HttpManager::http_finished");
        if (file_) {
            file_->close();
            file_->deleteLater();
            file_ = nullptr;
        }
        if (cancelled_) {
            LOG("info", "HttpManager::http_finished download cancelled");
            finish(false);
            return;
        }
        if (failed) {
            LOG("error", "Download failed:%s", reply->errorString().toUtf8().constData());
            finish(false);
            return;
        }
        start_signature();
        return;
    }

    if (cancelled_) {
        LOG("info", "HttpManager::http_finished download cancelled");
        finish(false);
        return;
    }
    if (failed) {
        LOG("error", "Download failed:%s", reply->errorString().toUtf8().constData());
        finish(false);
        return;
    }
    QString why;
    const QString partial = partial_name(file_name_);
    if (!signature_verifier::verify_file(partial, signature_, public_key_, &why)) {
        LOG("error", "HttpManager::http_finished %s failed its signature check: %s",
            file_name_.toUtf8().constData(), why.toUtf8().constData());
        finish(false);
        return;
    }
    QFile::remove(file_name_);
    if (!QFile::rename(partial, file_name_)) {
        LOG("error", "HttpManager::http_finished cannot name the download %s", file_name_.toUtf8().constData());
        finish(false);
        return;
    }
    finish(true);
}

void HttpManager::finish(bool ok)
{
    if (!ok) {
        drop_partial();
    }
    last_ok_ = ok;
    // Queued, so that an early failure inside download_file reaches a
    // receiver the same way a finished transfer does.
    const QString name = file_name_;
    finish_pending_ = true;
    QTimer::singleShot(0, this, [this, name]() {
        finish_pending_ = false;
        emit sig_finished(name);
    });
}

void HttpManager::drop_partial()
{
    if (file_) {
        file_->close();
        file_->deleteLater();
        file_ = nullptr;
    }
    if (!file_name_.isEmpty()) {
        QFile::remove(partial_name(file_name_));
    }
}

void HttpManager::cancel_download()
{
    if (!reply_) {
        return;
    }
    cancelled_ = true;
    reply_->abort();
}

void HttpManager::slot_ssl_errors(QNetworkReply* reply, QList<QSslError> errors)
{
    Q_UNUSED(reply);
    QStringList texts;
    for (const QSslError& error : errors) {
        texts << error.errorString();
    }
    LOG("error", "sslErrors: %s", texts.join(QStringLiteral("\n")).toUtf8().constData());
}
