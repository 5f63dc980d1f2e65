/*
 * Downloads a file into "<name>.part", then fetches the same URL with ".sig" added to the path. It
 * checks that signature against the built-in public key and only then renames the part file to the
 * requested name. Data comes in through http_ready_read, which checks each piece (size, announced
 * length, disk room) before writing it. http_finished moves stage_ from File to Signature and then
 * to the verdict. Refusals, cancels and stalls all abort reply_ and end in http_finished. Every
 * outcome goes through finish, which emits sig_finished later from the event loop.
 */
#include "httpmanager.h"

#include "logger.h"
#include "signatureverifier.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStorageInfo>
#include <QTimer>

namespace {

// A signature is 64 bytes; anything much longer is not one.
constexpr qint64 kMaxSignatureBytes = 4096;
// How often the free disk space is looked at again while a file arrives.
constexpr qint64 kDiskCheckStepBytes = 8LL * 1024 * 1024;
// After data has arrived, how long the network layer is given to tell its
// progress (it tells at most every 100 ms) before it is told from here.
constexpr int kProgressCatchUpMs = 250;

QString partial_name(const QString& file_name)
{
    // For example, "update.bin" is written as "update.bin.part" until it passes the signature
    // check.
    return file_name + QStringLiteral(".part");
}

} // namespace

HttpManager::HttpManager(QObject* parent)
    : QObject(parent)
    , public_key_(signature_verifier::builtin_public_key())
{
    idle_.setSingleShot(true);
    connect(&idle_, &QTimer::timeout, this, [this]() {
        // refuse aborts the reply. The seconds round up, so 1500 ms shows as 2 s.
        refuse(QStringLiteral("nothing received for %1 ms").arg(limits_.idle_ms),
            tr("the download stalled: nothing arrived for %1 s").arg((limits_.idle_ms + 999) / 1000));
    });
    progress_catch_up_.setSingleShot(true);
    connect(&progress_catch_up_, &QTimer::timeout, this, &HttpManager::catch_up_progress);
}

HttpManager::~HttpManager()
{
    if (reply_) {
        // Disconnecting before abort keeps the finished signal that abort sends from reaching
        // http_finished during destruction.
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
        TLOG(upgrade, error, "HttpManager::download_file a download is under way");
        return;
    }
    // The result state is reset before any early return, so a failed start still reports through
    // finish.
    last_ok_ = false;
    cancelled_ = false;
    failure_.clear();
    file_name_ = file_name;
    if (url.isEmpty() || file_name.isEmpty()) {
        TLOG(upgrade, error, "HttpManager::download_file download file url/file_name is empty!");
        fail(tr("the download has no address"));
        return;
    }
    // A bare host and path gains a scheme here. Only a URL that stays invalid is rejected.
    const QUrl requested = QUrl::fromUserInput(url);
    if (!requested.isValid()) {
        TLOG(upgrade, error, "HttpManager::download_file url invalid!");
        fail(tr("the download address is not valid"));
        return;
    }
    file_ = new QFile(partial_name(file_name));
    // Unbuffered: what arrives goes to the disk at once.
    if (!file_->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        TLOG(upgrade, error, "HttpManager::download_file open file error:%s",
            file_->errorString().toUtf8().constData());
        file_->deleteLater();
        file_ = nullptr;
        fail(tr("the download cannot be written to the disk"));
        return;
    }
    start_request(requested);
}

QNetworkReply* HttpManager::get(const QUrl& url)
{
    if (!manager_) {
        // Created on first use and reused for both the file request and the signature request.
        manager_ = std::make_unique<QNetworkAccessManager>();
        connect(manager_.get(), &QNetworkAccessManager::sslErrors, this, &HttpManager::slot_ssl_errors);
    }
    QNetworkRequest request(url);
    // Redirects are followed unless one would go from HTTPS to HTTP.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = manager_->get(request);
    // Without a bound the network layer reads on for as long as the service
    // sends, whatever we have taken.
    reply->setReadBufferSize(limits_.read_buffer_bytes);
    // Both stages share these slots. stage_ decides what each arrival means.
    connect(reply, &QNetworkReply::finished, this, &HttpManager::http_finished);
    connect(reply, &QNetworkReply::readyRead, this, &HttpManager::http_ready_read);
    // Headers count as activity, so the idle timer starts over when they arrive.
    connect(reply, &QNetworkReply::metaDataChanged, this, &HttpManager::watch_idle);
    return reply;
}

void HttpManager::watch_idle()
{
    idle_.start(limits_.idle_ms);
}

void HttpManager::start_request(QUrl requestedUrl)
{
    url_ = requestedUrl;
    cancelled_ = false;
    refusal_.clear();
    refusal_told_.clear();
    stage_ = Stage::File;
    signature_.clear();
    received_ = 0;
    told_bytes_ = 0;
    progress_catch_up_.stop();
    next_disk_check_ = 0;
    reply_ = get(url_);
    watch_idle();
    // Progress is connected only for the file's reply, so fetching the signature reports none.
    connect(reply_, &QNetworkReply::downloadProgress, this, &HttpManager::slot_process);
    TLOG(upgrade, debug, "HttpManager start_request");
}

void HttpManager::start_signature()
{
    stage_ = Stage::Signature;
    QUrl signature_url = url_;
    // Keeps the scheme, host and query. A path of /fw/update.bin becomes /fw/update.bin.sig.
    signature_url.setPath(url_.path() + QStringLiteral(".sig"));
    reply_ = get(signature_url);
    watch_idle();
}

// Returns an empty string when the piece may be written. Otherwise it returns a reason for the log
// and puts the user's text in *told. For example, with 1000 bytes announced and 900 received, a
// 200-byte piece makes 1100 and is refused.
QString HttpManager::file_refusal(qint64 size, QString* told)
{
    const QVariant header = reply_->header(QNetworkRequest::ContentLengthHeader);
    const qint64 announced = header.isValid() ? header.toLongLong() : -1;
    const qint64 total = received_ + size;
    if (announced >= 0 && total > announced) {
        *told = tr("the update service sent more than it announced");
        return QStringLiteral("more than the announced %1 bytes").arg(announced);
    }
    if (announced < 0 && total > limits_.unannounced_max_bytes) {
        *told = tr("the download is larger than any update");
        return QStringLiteral("no size announced and more than %1 bytes").arg(limits_.unannounced_max_bytes);
    }
    // next_disk_check_ starts at 0, so the first piece is checked. After that the check runs every
    // 8 MiB.
    if (total > next_disk_check_) {
        // Room for the rest of an announced file, or for the next step of
        // one whose size is not known.
        const qint64 coming = announced >= 0 ? announced - received_ : kDiskCheckStepBytes;
        const QStorageInfo storage(QFileInfo(file_->fileName()).absolutePath());
        if (storage.isValid() && storage.isReady()
            && storage.bytesAvailable() - coming < limits_.disk_margin_bytes) {
            *told = tr("not enough room on the disk for the download");
            return QStringLiteral("%1 bytes would leave less than %2 bytes free on the disk")
                .arg(coming)
                .arg(limits_.disk_margin_bytes);
        }
        next_disk_check_ = total + kDiskCheckStepBytes;
    }
    return QString();
}

void HttpManager::refuse(const QString& why, const QString& told)
{
    if (!reply_) {
        return;
    }
    // Stored before abort, so http_finished reports this reason instead of the network's own error
    // text.
    refusal_ = why;
    refusal_told_ = told;
    // finished comes from abort(), so the download has ended on return.
    reply_->abort();
}

void HttpManager::http_ready_read()
{
    if (!reply_) {
        return;
    }
    watch_idle();
    if (stage_ == Stage::File) {
        // In pieces of the read buffer's size, each checked before it is
        // written, whatever the scheme holds ready.
        while (reply_ && file_ && reply_->bytesAvailable() > 0) {
            const QByteArray data = reply_->read(limits_.read_buffer_bytes);
            if (data.isEmpty()) {
                break;
            }
            QString told;
            // A piece is checked before it is written, so a refused piece never reaches the disk.
            const QString refusal = file_refusal(data.size(), &told);
            if (!refusal.isEmpty()) {
                refuse(refusal, told);
                return;
            }
            if (file_->write(data) != data.size()) {
                refuse(file_->errorString(), tr("the download cannot be written to the disk"));
                return;
            }
            received_ += data.size();
        }
        if (received_ > told_bytes_ && !progress_catch_up_.isActive()) {
            progress_catch_up_.start(kProgressCatchUpMs);
        }
        return;
    }
    // Reads only up to one byte past the limit. With 4000 bytes held, at most 97 more are read,
    // and reaching 4097 refuses.
    signature_.append(reply_->read(kMaxSignatureBytes + 1 - signature_.size()));
    if (signature_.size() > kMaxSignatureBytes) {
        refuse(QStringLiteral("the signature passes %1 bytes").arg(kMaxSignatureBytes),
            tr("the signature of the download does not verify"));
    }
}

void HttpManager::catch_up_progress()
{
    // Does nothing once the network layer has already reported everything received.
    if (!reply_ || stage_ != Stage::File || received_ <= told_bytes_) {
        return;
    }
    const QVariant header = reply_->header(QNetworkRequest::ContentLengthHeader);
    slot_process(received_, header.isValid() ? header.toLongLong() : -1);
}

void HttpManager::slot_process(qlonglong bytesRead, qlonglong totalBytes)
{
    // Keeps the largest value reported, so an older, smaller report cannot restart the catch-up.
    told_bytes_ = qMax(told_bytes_, qint64(bytesRead));
    QVariantMap progress;
    progress.insert(QStringLiteral("read_bytes"), bytesRead);
    progress.insert(QStringLiteral("total_bytes"), totalBytes);
    // Without a known total there is no rate to tell.
    if (totalBytes > 0) {
        // 25 bytes out of 200 gives a rate of 12.5.
        const double rate = static_cast<double>(bytesRead) * 100.0 / static_cast<double>(totalBytes);
        progress.insert(QStringLiteral("rate"), rate);
        TLOG(upgrade, debug, "HttpManager::slot_process %.2f%%(%lld/%lld)", rate,
            static_cast<long long>(bytesRead), static_cast<long long>(totalBytes));
    } else {
        TLOG(upgrade, debug, "HttpManager::slot_process %lld bytes of an unknown total",
            static_cast<long long>(bytesRead));
    }
    emit sig_download_process(progress);
}

void HttpManager::http_finished()
{
    QNetworkReply* reply = reply_;
    if (!reply) {
        return;
    }
    // Cleared first, so refuse and cancel_download do nothing from here on. deleteLater is used
    // because this runs inside the reply's own signal.
    reply_ = nullptr;
    idle_.stop();
    progress_catch_up_.stop();
    reply->deleteLater();
    const bool failed = reply->error() != QNetworkReply::NoError;
    // A refusal from this class wins over the reply's error, which would otherwise only say
    // "aborted".
    const QString failure = refusal_.isEmpty() ? reply->errorString() : refusal_;
    const QString told = refusal_told_.isEmpty() ? network_failure(*reply) : refusal_told_;
    refusal_.clear();
    refusal_told_.clear();

    if (stage_ == Stage::File) {
        TLOG(upgrade, debug, "HttpManager::http_finished");
        if (file_) {
            file_->close();
            file_->deleteLater();
            file_ = nullptr;
        }
        if (cancelled_) {
            TLOG(upgrade, info, "HttpManager::http_finished download cancelled");
            // finish(false) removes the part file. failure_ stays empty for a cancel.
            finish(false);
            return;
        }
        if (failed) {
            TLOG(upgrade, error, "Download failed:%s", failure.toUtf8().constData());
            fail(told);
            return;
        }
        // A transfer that ended without an error may still have ended
        // before the size it announced.
        const QVariant header = reply->header(QNetworkRequest::ContentLengthHeader);
        // With 1000 bytes announced and 800 received, the download counts as cut short.
        if (header.isValid() && received_ < header.toLongLong()) {
            TLOG(upgrade, error, "Download failed: %lld of the announced %lld bytes arrived",
                static_cast<long long>(received_), static_cast<long long>(header.toLongLong()));
            fail(tr("the download was cut short"));
            return;
        }
        // The signature is fetched only after the whole file arrived without error.
        start_signature();
        return;
    }

    if (cancelled_) {
        TLOG(upgrade, info, "HttpManager::http_finished download cancelled");
        finish(false);
        return;
    }
    if (failed) {
        TLOG(upgrade, error, "Download failed:%s", failure.toUtf8().constData());
        // A signature the service does not have is a download that is not signed.
        fail(reply->error() == QNetworkReply::ContentNotFoundError ? tr("the download has no signature")
                                                                   : told);
        return;
    }
    QString why;
    const QString partial = partial_name(file_name_);
    // Checks the part file itself. On failure, finish removes it, so an unverified file never
    // takes the final name.
    if (!signature_verifier::verify_file(partial, signature_, public_key_, &why)) {
        TLOG(upgrade, error, "HttpManager::http_finished %s failed its signature check: %s",
            file_name_.toUtf8().constData(), why.toUtf8().constData());
        fail(tr("the signature of the download does not verify"));
        return;
    }
    // QFile::rename does not overwrite, so any older file of that name is removed first.
    QFile::remove(file_name_);
    if (!QFile::rename(partial, file_name_)) {
        TLOG(upgrade, error, "HttpManager::http_finished cannot name the download %s",
            file_name_.toUtf8().constData());
        fail(tr("the download cannot be written to the disk"));
        return;
    }
    finish(true);
}

void HttpManager::fail(const QString& told)
{
    // Set before finish, so a receiver of sig_finished can read it.
    failure_ = told;
    finish(false);
}

QString HttpManager::network_failure(const QNetworkReply& reply) const
{
    switch (reply.error()) {
    case QNetworkReply::NoError:
        return QString();
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return tr("the update service cannot be reached");
    case QNetworkReply::RemoteHostClosedError:
        return tr("the download was cut short");
    case QNetworkReply::SslHandshakeFailedError:
        return tr("the update service's certificate is not trusted");
    case QNetworkReply::ContentNotFoundError:
        return tr("the update service does not have the file");
    default:
        break;
    }
    // Other errors fall back to the HTTP status: 503 reads "error 503". A missing status reads 0
    // and gives the plain message.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 400) {
        return tr("the update service answered with error %1").arg(status);
    }
    return tr("the download failed");
}

void HttpManager::finish(bool ok)
{
    if (!ok) {
        // Every failure and cancel removes the part file.
        drop_partial();
    }
    last_ok_ = ok;
    // Queued, so that an early failure inside download_file reaches a
    // receiver the same way a finished transfer does.
    const QString name = file_name_;
    // name is captured by value, so a download started before the emission runs does not change
    // the name it reports.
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
    // An empty file_name_ means no part file was ever named.
    if (!file_name_.isEmpty()) {
        QFile::remove(partial_name(file_name_));
    }
}

void HttpManager::cancel_download()
{
    if (!reply_) {
        return;
    }
    // Set before abort, so http_finished, which abort triggers, treats this as a cancel rather
    // than a failure.
    cancelled_ = true;
    idle_.stop();
    reply_->abort();
}

void HttpManager::slot_ssl_errors(QNetworkReply* reply, QList<QSslError> errors)
{
    Q_UNUSED(reply);
    QStringList texts;
    for (const QSslError& error : errors) {
        texts << error.errorString();
    }
    // The errors are only logged. Nothing here ignores them, so the reply ends with its handshake
    // error, which network_failure turns into the certificate message.
    TLOG(upgrade, error, "sslErrors: %s", texts.join(QStringLiteral("\n")).toUtf8().constData());
}
