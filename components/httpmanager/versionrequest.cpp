/*
 * Sends one GET at a time and gathers its body up to max_bytes_ plus one byte. take_data bounds
 * the body as data arrives, take_end drains the rest and judges whether a reply came, and end
 * hands the text to replied.
 */
#include "versionrequest.h"

#include "logger.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

VersionRequest::VersionRequest(QObject* parent)
    : QObject(parent)
{
}

VersionRequest::~VersionRequest()
{
    // Detaches and stops any reply, so none of its signals reach a destroyed object.
    abort();
}

void VersionRequest::set_max_bytes(int bytes)
{
    // Non-positive bounds are ignored; the signal goes out only on a real change.
    if (bytes <= 0 || bytes == max_bytes_) {
        return;
    }
    max_bytes_ = bytes;
    emit max_bytes_changed();
}

void VersionRequest::get(const QString& url)
{
    abort();
    if (!manager_) {
        manager_ = std::make_unique<QNetworkAccessManager>();
    }
    QNetworkRequest request { QUrl(url) };
    // Qt follows redirects under this policy unless one leads from HTTPS to HTTP.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    body_.clear();
    reply_ = manager_->get(request);
    // One byte past the bound is enough to know that the answer is too long.
    reply_->setReadBufferSize(qint64(max_bytes_) + 1);
    connect(reply_, &QNetworkReply::readyRead, this, &VersionRequest::take_data);
    connect(reply_, &QNetworkReply::finished, this, &VersionRequest::take_end);
    emit running_changed();
}

void VersionRequest::abort()
{
    QNetworkReply* reply = reply_;
    if (!reply) {
        return;
    }
    // Cleared first so running() already reads false; deleteLater because this may run inside one
    // of the reply's own signals.
    reply_ = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
    body_.clear();
    emit running_changed();
}

void VersionRequest::take_data()
{
    if (!reply_) {
        return;
    }
    // Reads no more than brings the body to max_bytes_ + 1: with 65536 as the bound and 65000
    // bytes held, at most 537 are taken, and 65537 bytes end the request as failed.
    body_.append(reply_->read(qint64(max_bytes_) + 1 - body_.size()));
    if (body_.size() > max_bytes_) {
        TLOG(upgrade, error, "VersionRequest the answer of %s passes %d bytes",
            reply_->url().toString().toUtf8().constData(), max_bytes_);
        end(false);
    }
}

void VersionRequest::take_end()
{
    QNetworkReply* const reply = reply_;
    if (!reply) {
        return;
    }
    take_data();
    // Too long: answered already, and the receiver may have asked anew.
    if (reply_ != reply) {
        return;
    }
    // An HTTP error page is still the service's answer; no reply at all is not.
    const bool answered = reply->error() == QNetworkReply::NoError
        || reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    if (!answered) {
        TLOG(upgrade, error, "VersionRequest %s: %s", reply->url().toString().toUtf8().constData(),
            reply->errorString().toUtf8().constData());
    }
    end(answered);
}

void VersionRequest::end(bool ok)
{
    // The text is taken before abort clears body_, and replied goes out after it, so a receiver
    // sees running() false and may call get at once.
    const QString text = ok ? QString::fromUtf8(body_) : QString();
    abort();
    emit replied(ok, text);
}
