#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

// One question to the version service for the upgrade windows. A version
// answer is small: one that passes `max_bytes` is given up on as failed, and
// the network layer never holds more than that for us, so that a service
// sending without end can neither fill the memory nor swamp the window.
class VersionRequest : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool running READ running NOTIFY running_changed)
    Q_PROPERTY(int max_bytes READ max_bytes WRITE set_max_bytes NOTIFY max_bytes_changed)

public:
    static constexpr int kDefaultMaxBytes = 64 * 1024;

    explicit VersionRequest(QObject* parent = nullptr);
    ~VersionRequest() override;

    bool running() const { return reply_ != nullptr; }
    int max_bytes() const { return max_bytes_; }
    void set_max_bytes(int bytes);

    // Asks `url`; an earlier question still out is dropped without an answer.
    Q_INVOKABLE void get(const QString& url);
    // Drops the question out, without an answer.
    Q_INVOKABLE void abort();

signals:
    // The service's answer: `ok` with the body of whatever HTTP reply came
    // (an error page included, the caller reads it); not `ok` when no reply
    // came or it was too long.
    void replied(bool ok, const QString& text);
    void running_changed();
    void max_bytes_changed();

private:
    void take_data();
    void take_end();
    void end(bool ok);

    // Made at the first question: the network layer starts helper threads
    // of its own.
    std::unique_ptr<QNetworkAccessManager> manager_;
    QNetworkReply* reply_ = nullptr;
    QByteArray body_;
    int max_bytes_ = kDefaultMaxBytes;
};
