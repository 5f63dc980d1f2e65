#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSslError>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVariant>

#include <memory>

class QFile;
class QNetworkReply;

// Downloads one file at a time into the working directory for the upgrades:
// the file goes to "<name>.part", then its detached signature "<url>.sig" is
// fetched and checked, and only a verified file takes its final name. Every
// call of download_file ends in exactly one sig_finished, whatever way it
// ends; last_download_ok() tells the receiver whether the file may be used.
// A download is bounded: it is refused (ended as failed, nothing left behind)
// when it passes its announced size, or a bound when none is announced, when
// it would leave the disk too full, or when nothing arrives for a while.
class HttpManager : public QObject
{
    Q_OBJECT

public:
    struct Limits
    {
        // Nothing received for this long ends the file or signature download.
        int idle_ms = 30000;
        // The largest file taken from a service that announces no size.
        qint64 unannounced_max_bytes = 512LL * 1024 * 1024;
        // Free space left on the disk beside the file being written.
        qint64 disk_margin_bytes = 100LL * 1024 * 1024;
        // What the network layer may hold for us between two reads.
        qint64 read_buffer_bytes = 256 * 1024;
    };

    explicit HttpManager(QObject* parent = nullptr);
    ~HttpManager() override;

    void download_file(QString url, QString file_name);
    // The Ed25519 key (32 raw bytes) downloads are verified with.
    void set_public_key(const QByteArray& key) { public_key_ = key; }
    // The program keeps the defaults; tests shorten them.
    void set_limits(const Limits& limits) { limits_ = limits; }
    // The last download ended complete, signed and not cancelled, and its
    // file carries its final name.
    bool last_download_ok() const { return last_ok_; }
    // The last download ended because cancel_download stopped it.
    bool last_download_cancelled() const { return cancelled_; }
    // Why the last download cannot be used, in the user's words (empty when
    // it can, or when it was cancelled).
    QString last_failure() const { return failure_; }
    // From download_file until its sig_finished has gone out.
    bool is_downloading() const { return reply_ != nullptr || finish_pending_; }

signals:
    void sig_download_process(QVariant data);
    void sig_finished(QString file_name);

public slots:
    // Stops the download under way; it ends unused with sig_finished.
    void cancel_download();

private slots:
    void start_request(QUrl requestedUrl);
    void slot_process(qlonglong bytesRead, qlonglong totalBytes);
    void http_finished();
    void http_ready_read();
    void slot_ssl_errors(QNetworkReply* reply, QList<QSslError> errors);

private:
    enum class Stage { File, Signature };

    QNetworkReply* get(const QUrl& url);
    void start_signature();
    void finish(bool ok);
    void drop_partial();
    // Ends the download under way as failed, logging why; `told` is the
    // reason the user is given.
    void refuse(const QString& why, const QString& told);
    // Ends the download as failed with `told` as the user's reason.
    void fail(const QString& told);
    // The user's reason for a transfer that the network layer ended with
    // an error.
    QString network_failure(const QNetworkReply& reply) const;
    // Why the file's next `size` bytes may not be taken, or empty.
    QString file_refusal(qint64 size, QString* told);
    void watch_idle();
    // Tells what has been written when the network layer has not: it tells
    // its progress at most every so often, and nothing for a burst that
    // arrives right after the start and is followed by a pause.
    void catch_up_progress();

    QUrl url_;
    // Made at the first download: the network layer starts helper threads
    // of its own, which a program that never downloads should not pay for.
    std::unique_ptr<QNetworkAccessManager> manager_;
    QNetworkReply* reply_ = nullptr;
    QFile* file_ = nullptr;
    bool cancelled_ = false;
    QString refusal_;
    QString refusal_told_;
    QString failure_;
    Limits limits_;
    QTimer idle_;
    qint64 received_ = 0;
    qint64 told_bytes_ = 0; // the last progress told
    QTimer progress_catch_up_;
    qint64 next_disk_check_ = 0;

    Stage stage_ = Stage::File;
    QString file_name_;
    QByteArray signature_;
    QByteArray public_key_;
    bool last_ok_ = false;
    bool finish_pending_ = false;
};
