#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class TjpegPacker;

// Snapshots and the album folder. A capture request keeps the front end's
// grab of the display and arms; the next streamed frame saves the grab as a
// JPEG in the album folder and has the packer add the radiometric record.
class Capture : public QObject
{
    Q_OBJECT

public:
    explicit Capture(QObject* parent = nullptr);

    void set_image(const QImage& image);
    void set_capture(bool on);
    bool is_capture_pending() const;
    // Drops a request no frame will come for (the source stopped).
    void cancel();
    // Saves the kept grab with the filled packer's record in it; true when
    // the whole radiometric file was written, false (and no file) otherwise.
    // take_shot, write_shot and shot_written in one go.
    bool capture(TjpegPacker& packer);

    // A snapshot taken and not yet written: the whole file in memory, its
    // album folder and its path.
    struct Shot
    {
        QString folder;
        QString path;
        QByteArray bytes;
    };
    // Takes the armed request: encodes the kept grab and has the filled
    // packer add its record, in memory; the burst counts it as taken. False
    // (logged, the burst stopped) when it cannot be made.
    bool take_shot(TjpegPacker& packer, Shot* shot);
    // Makes the album folder and writes the shot as a new file; touches no
    // member, so that it runs on a thread of its own. `error` gets the
    // system's cause of a failure (empty when none is known).
    static bool write_shot(const Shot& shot, QString* error);
    // The written shot's end: kept as the last file, or the burst stopped
    // with the cause.
    void shot_written(const Shot& shot, bool written, const QString& error);
    int captured_count() const;
    // The last snapshot written, empty before the first.
    QString last_file() const { return last_file_; }
    // Why the last snapshot could not be written, as the system words it
    // ("No space left on device"); empty when it was written or no cause is
    // known.
    QString failure_reason() const { return failure_reason_; }

    QString album_path();
    // The same for any folder; touches no member, so that it runs on a
    // thread of its own.
    static QString album_path_of(const QString& folder);
    bool set_path(const QString& folder);
    // The album folder as named, without asking its disk.
    QString folder() const { return album_path_; }
    // Takes the folder without asking its disk (the caller has checked it).
    void set_folder(const QString& folder) { album_path_ = folder; }
    // The album a first start uses, and the one taken in place of a chosen
    // folder that is not there.
    static QString default_album() { return QStringLiteral("./album"); }
    bool make_path();

    bool save_image(const QImage& image, const QString& path);
    // Encodes the picture as a JPEG of quality 100 and writes it whole or not
    // at all (a failed write leaves any file at `path` as it was); `error`
    // gets the cause of a failure.
    static bool write_jpeg(const QImage& image, const QString& path, QString* error);
    // The JPEG (quality 100) of the picture in memory.
    static bool encode_jpeg(const QImage& image, QByteArray* bytes, QString* error);
    // Writes the bytes as a new file at `path`: they are on the disk before
    // the name appears, the name appears only for the whole file, and a file
    // already at `path` is never replaced (the write fails). On failure
    // nothing is left behind and `error` names the cause.
    static bool write_new_file(const QString& path, const QByteArray& bytes, QString* error);
    // As write_new_file, but in place of a file at `path` (which keeps its
    // permissions), for a save over it.
    static bool write_file(const QString& path, const QByteArray& bytes, QString* error);
    // Names are plain file names inside the album folder. A recording's
    // thumbnail (thumbnail_name) is removed and renamed with it.
    bool remove_files(const QStringList& names);
    bool rename_file(const QString& old_name, const QString& new_name);
    // The same in the album folder `folder`, touching no member.
    static bool remove_files_in(const QString& folder, const QStringList& names);
    static bool rename_file_in(const QString& folder, const QString& old_name, const QString& new_name);
    // Where the recorder keeps the thumbnail of an album file, relative to
    // the album folder.
    static QString thumbnail_name(const QString& name);
    // Opens the file or folder with the desktop's program for it; false when
    // there is none.
    bool open_file(const QString& path);

    bool set_interval(float seconds);
    bool set_count(int count);

    // A name that stays inside the album folder and reads as it is: no
    // separators, not "." or "..", no control or direction characters.
    static bool is_plain_file_name(const QString& name);

signals:
    void sig_capture_finished();

private slots:
    void time_out();

private:
    void fail_capture(const char* text, const QString& reason = QString());

    bool armed_ = false;
    QString album_path_ = default_album();
    int32_t count_ = 1;
    int32_t left_ = 1;
    int32_t interval_ms_ = 0;
    QImage image_;
    QTimer timer_;
    QString last_file_;
    QString failure_reason_;
};
