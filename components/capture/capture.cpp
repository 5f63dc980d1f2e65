#include "capture.h"

#include "filewrite.h"

#include "launcher.h"
#include "logger.h"
#include "plainname.h"
#include "stagedfile.h"
#include "tjpegpacker.h"

#include <QBuffer>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QUrl>

namespace {

// `bytes` as the whole file at `path`, given its name once they are on the
// disk (see StagedFile::commit for `mode`).
bool write_staged(
    const QString& path, const QByteArray& bytes, thermiqa::StagedFile::Commit mode, QString* error)
{
    thermiqa::StagedFile file(path);
    if (!file.open() || !write_whole(file.device(), bytes.constData(), bytes.size()) || !file.commit(mode)) {
        // The device names the cause of a failed write ("No space left on
        // device"), the staged file that of the other steps.
        *error = file.errorString().isEmpty() ? file.device().errorString() : file.errorString();
        return false;
    }
    return true;
}

} // namespace

Capture::Capture(QObject* parent)
    : QObject(parent)
{
    timer_.setSingleShot(false);
    connect(&timer_, &QTimer::timeout, this, &Capture::time_out);
    make_path();
}

void Capture::set_image(const QImage& image)
{
    image_ = image.copy();
}

void Capture::set_capture(bool on)
{
    if (on) {
        left_ = count_;
        armed_ = true;
        timer_.start(interval_ms_ > 0 ? interval_ms_ : 1);
    } else {
        timer_.stop();
    }
}

bool Capture::is_capture_pending() const
{
    return armed_ && left_ > 0;
}

void Capture::cancel()
{
    timer_.stop();
    armed_ = false;
    left_ = 0;
}

void Capture::time_out()
{
    if (left_ > 0 && timer_.isActive()) {
        armed_ = true;
    }
}

int Capture::captured_count() const
{
    return count_ - left_;
}

void Capture::fail_capture(const char* text, const QString& reason)
{
    TLOG(capture, error, "%s", text);
    failure_reason_ = reason;
    timer_.stop();
    armed_ = false;
}

bool Capture::capture(TjpegPacker& packer)
{
    if (!armed_) {
        return true;
    }
    Shot shot;
    if (!take_shot(packer, &shot)) {
        return false;
    }
    QString error;
    const bool written = write_shot(shot, &error);
    shot_written(shot, written, error);
    return written;
}

bool Capture::take_shot(TjpegPacker& packer, Shot* shot)
{
    failure_reason_.clear();
    const QString name = QStringLiteral("Cap_")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss_zzz"))
        + QStringLiteral(".jpg");
    shot->folder = album_path_;
    shot->path = QDir(album_path_).absoluteFilePath(name);
    QByteArray jpeg;
    QString error;
    if (!encode_jpeg(image_, &jpeg, &error)) {
        TLOG(capture, error, "Capture::capture %s: %s", shot->path.toUtf8().constData(),
            error.toUtf8().constData());
        fail_capture("cap_photo save fail!");
        return false;
    }
    // The record is packed into the picture in memory and the file written
    // once, as a new file that takes its album name only when whole: a full
    // or read-only disk leaves nothing in the album, and an earlier picture
    // is never touched. A snapshot without its record would be a picture
    // the program cannot measure or open again: a refused pack (the packer
    // has logged why) fails the snapshot instead of leaving a plain JPEG.
    const bool pack_ok = packer.pack_jpeg(jpeg, &shot->bytes) == 0;
    packer.release_data();
    if (!pack_ok) {
        TLOG(capture, error, "Capture::capture %s: the radiometric record was refused",
            shot->path.toUtf8().constData());
        fail_capture("cap_photo save fail!");
        return false;
    }
    // Taken: the burst goes on at its pace while the file is written.
    --left_;
    if (left_ <= 0) {
        timer_.stop();
        emit sig_capture_finished();
    }
    armed_ = false;
    return true;
}

bool Capture::write_shot(const Shot& shot, QString* error)
{
    if (!QDir().mkpath(shot.folder)) {
        TLOG(capture, error, "can't save photo!");
        error->clear();
        return false;
    }
    if (!write_new_file(shot.path, shot.bytes, error)) {
        TLOG(capture, error, "Capture::capture %s: %s", shot.path.toUtf8().constData(),
            error->toUtf8().constData());
        TLOG(capture, error, "cap_photo save fail!");
        return false;
    }
    return true;
}

void Capture::shot_written(const Shot& shot, bool written, const QString& error)
{
    if (written) {
        last_file_ = shot.path;
        return;
    }
    // A burst stops at its first snapshot that could not be written, which
    // does not count as taken.
    failure_reason_ = error;
    timer_.stop();
    armed_ = false;
    ++left_;
}

bool Capture::make_path()
{
    return thermiqa::StagedFile::make_folder(album_path_);
}

QString Capture::album_path()
{
    return album_path_of(album_path_);
}

QString Capture::album_path_of(const QString& folder)
{
    if (!thermiqa::StagedFile::make_folder(folder)) {
        TLOG(capture, error, "create album folder FAILED!");
        return QString();
    }
    return QDir(folder).absolutePath();
}

bool Capture::set_path(const QString& folder)
{
    album_path_ = folder;
    make_path();
    return true;
}

bool Capture::save_image(const QImage& image, const QString& path)
{
    QString error;
    if (!write_jpeg(image, path, &error)) {
        TLOG(capture, error, "Capture::save_image %s: %s", path.toUtf8().constData(),
            error.toUtf8().constData());
        TLOG(capture, error, "cap_photo save fail!");
        return false;
    }
    return true;
}

bool Capture::encode_jpeg(const QImage& image, QByteArray* bytes, QString* error)
{
    QBuffer buffer(bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPG");
    writer.setQuality(100);
    if (!writer.write(image)) {
        *error = writer.errorString();
        return false;
    }
    return true;
}

bool Capture::write_jpeg(const QImage& image, const QString& path, QString* error)
{
    QByteArray bytes;
    if (!encode_jpeg(image, &bytes, error)) {
        return false;
    }
    return write_staged(path, bytes, thermiqa::StagedFile::Commit::Replace, error);
}

bool Capture::write_file(const QString& path, const QByteArray& bytes, QString* error)
{
    return write_staged(path, bytes, thermiqa::StagedFile::Commit::Replace, error);
}

bool Capture::write_new_file(const QString& path, const QByteArray& bytes, QString* error)
{
    // Named once it is synced; a name that is taken is refused.
    return write_staged(path, bytes, thermiqa::StagedFile::Commit::NewOnly, error);
}

bool Capture::is_plain_file_name(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !has_hidden_characters(name);
}

bool Capture::remove_files(const QStringList& names)
{
    return remove_files_in(album_path_, names);
}

bool Capture::remove_files_in(const QString& folder, const QStringList& names)
{
    const QDir album(folder);
    // Not between a rewrite's look at a video and its rename.
    const thermiqa::StagedFile::FolderLock lock(album.absolutePath());
    bool all = true;
    for (const QString& name : names) {
        if (!is_plain_file_name(name)) {
            TLOG(capture, error, "Capture::remove_files refused name: %s", loggable_name(name).constData());
            all = false;
            continue;
        }
        if (!QFile::remove(album.filePath(name))) {
            all = false;
            continue;
        }
        const QString thumbnail = album.filePath(thumbnail_name(name));
        if (QFile::exists(thumbnail) && !QFile::remove(thumbnail)) {
            TLOG(capture, warn, "Capture::remove_files cannot remove %s", thumbnail.toUtf8().constData());
        }
    }
    TLOG_VALUES(capture, info, "remove:", names, all);
    return all;
}

bool Capture::rename_file(const QString& old_name, const QString& new_name)
{
    return rename_file_in(album_path_, old_name, new_name);
}

bool Capture::rename_file_in(const QString& folder, const QString& old_name, const QString& new_name)
{
    if (!is_plain_file_name(old_name) || !is_plain_file_name(new_name)) {
        TLOG(capture, error, "Capture::rename_file refused name: %s -> %s",
            loggable_name(old_name).constData(), loggable_name(new_name).constData());
        return false;
    }
    const QDir album(folder);
    const thermiqa::StagedFile::FolderLock lock(album.absolutePath());
    if (!QFile::rename(album.filePath(old_name), album.filePath(new_name))) {
        return false;
    }
    // A video's thumbnail goes with it. One already under the new name
    // belonged to no file of the album (the rename would have failed).
    const QString old_thumbnail = album.filePath(thumbnail_name(old_name));
    if (QFile::exists(old_thumbnail)) {
        const QString new_thumbnail = album.filePath(thumbnail_name(new_name));
        QFile::remove(new_thumbnail);
        if (!QFile::rename(old_thumbnail, new_thumbnail)) {
            TLOG(capture, warn, "Capture::rename_file cannot move %s", old_thumbnail.toUtf8().constData());
        }
    }
    return true;
}

QString Capture::thumbnail_name(const QString& name)
{
    return QStringLiteral("thumbnail/thumbnail_") + name + QStringLiteral(".jpg");
}

bool Capture::open_file(const QString& path)
{
    if (!platform::launcher().open_url(QUrl::fromLocalFile(path))) {
        TLOG(capture, warn, "Capture::open_file no program opens %s", path.toUtf8().constData());
        return false;
    }
    return true;
}

bool Capture::set_interval(float seconds)
{
    if (seconds < 0.0f) {
        return false;
    }
    interval_ms_ = static_cast<int32_t>(seconds * 1000.0f);
    return true;
}

bool Capture::set_count(int count)
{
    if (count <= 0) {
        return false;
    }
    count_ = count;
    return true;
}
