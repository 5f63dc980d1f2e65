#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSslError>
#include <QString>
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
class HttpManager : public QObject
{
    Q_OBJECT

public:
    explicit HttpManager(QObject* parent = nullptr);
    ~HttpManager() override;

    void download_file(QString url, QString file_name);
    // The Ed25519 key (32 raw bytes) downloads are verified with.
    void set_public_key(const QByteArray& key) { public_key_ = key; }
    // The last download ended complete, signed and not cancelled, and its
    // file carries its final name.
    bool last_download_ok() const { return last_ok_; }
    // The last download ended because cancel_download stopped it.
    bool last_download_cancelled() const { return cancelled_; }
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

    QUrl url_;
    // Made at the first download: the network layer starts helper threads
    // of its own, which a program that never downloads should not pay for.
    std::unique_ptr<QNetworkAccessManager> manager_;
    QNetworkReply* reply_ = nullptr;
    QFile* file_ = nullptr;
    bool cancelled_ = false;

    Stage stage_ = Stage::File;
    QString file_name_;
    QByteArray signature_;
    QByteArray public_key_;
    bool last_ok_ = false;
    bool finish_pending_ = false;
};
