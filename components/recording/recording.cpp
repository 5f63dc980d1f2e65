#include "recording.h"

#include "crashdump.h"
#include "logger.h"
#include "plainmp4.h"
#include "stagedfile.h"
#include "videocheck.h"
#include "videoencoder.h"

#include <QBuffer>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QStorageInfo>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

const QString kMarkerPrefix = QStringLiteral(".thermiqa_rec_");
const QString kMarkerSuffix = QStringLiteral(".lock");
// A recording's file up to this size is looked at for a picture at a
// clean-up; one killed in its first second holds only its header (under a
// kilobyte). A larger file is no such stub and is left as it is.
constexpr qint64 kRecordingStubMaxBytes = 1024 * 1024;

QString thumbnail_of(const QString& folder, const QString& video_name)
{
    return folder + QStringLiteral("/thumbnail/thumbnail_") + video_name + QStringLiteral(".jpg");
}

} // namespace

extern "C" {
#include <libavutil/error.h>
}

Recording::Recording(QObject* parent)
    : QThread(parent)
    , now_ns_([] {
        return static_cast<int64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::chrono::steady_clock::now().time_since_epoch())
                                        .count());
    })
    , encoder_(std::make_unique<VideoEncoder>())
    , space_query_([](const QString& folder) {
        const QStorageInfo storage(folder);
        return std::make_pair(storage.bytesFree(), storage.bytesTotal());
    })
{
    disk_jobs_ = [](std::function<void()> work, std::function<void()> answer) {
        work();
        answer();
    };
    // Emitted on the recorder thread; the clean-up runs queued on ours.
    connect(this, &Recording::sig_recording_finished, this, &Recording::slot_stop_cleanup);
    connect(this, &Recording::sig_recording_failed, this, &Recording::slot_stop_cleanup);
}

Recording::~Recording()
{
    // The thread may still be draining after a stop or a reached limit: it
    // has to end before the encoder it uses goes.
    recording_ = false;
    wake();
    wait();
    {
        std::lock_guard<std::mutex> ended(run_mutex_);
    }
    // A recording the program leaves while it runs (or before its clean-up
    // ran) is closed as a stop closes it: a video without a frame does not
    // stay in the album.
    // One handed to the disk jobs already is theirs to finish.
    if (cleanup_pending_ && !cleanup_posted_) {
        finish_file();
    } else if (!cleanup_pending_) {
        clear_queue_and_close();
    }
}

bool Recording::set_size(int width, int height)
{
    if (width < 0 || height < 0) {
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

bool Recording::set_fps(int fps)
{
    if (fps <= 0) {
        return false;
    }
    fps_ = fps;
    return true;
}

bool Recording::set_duration(QTime duration)
{
    // An invalid time counts as no length at all, like 0:00:00.
    const int limit_s = duration.hour() * 3600 + duration.minute() * 60 + duration.second();
    duration_s_ = limit_s > 0 ? limit_s : 1;
    return true;
}

bool Recording::set_path(QString folder)
{
    folder_ = folder;
    return true;
}

void Recording::set_clock(std::function<int64_t()> now_ns)
{
    now_ns_ = std::move(now_ns);
}

void Recording::set_space_query(SpaceQuery query)
{
    space_query_ = std::move(query);
}

void Recording::set_disk_jobs(DiskJobs post)
{
    disk_jobs_ = std::move(post);
}

bool Recording::has_room(qint64 bytes_free, qint64 bytes_total)
{
    if (bytes_total <= 0) {
        return true;
    }
    return (bytes_free >> 20) > 1;
}

QString Recording::marker_name(const QString& video_name)
{
    return kMarkerPrefix + video_name + kMarkerSuffix;
}

void Recording::mark_unfinished(const QString& video_path)
{
    const QFileInfo video(video_path);
    marker_path_ = video.absolutePath() + QLatin1Char('/') + marker_name(video.fileName());
    marker_fd_
        = ::open(QFile::encodeName(marker_path_).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (marker_fd_ < 0 || ::flock(marker_fd_, LOCK_EX | LOCK_NB) != 0) {
        // Without it a recording killed in its first second leaves its stub
        // in the album; the recording itself goes on.
        TLOG(recording, warn, "Recording cannot mark %s as being written: %s", qUtf8Printable(video_path),
            std::strerror(errno));
    }
}

void Recording::drop_marker()
{
    if (!marker_path_.isEmpty()) {
        QFile::remove(marker_path_);
        marker_path_.clear();
    }
    if (marker_fd_ >= 0) {
        ::close(marker_fd_);
        marker_fd_ = -1;
    }
}

QStringList Recording::remove_unfinished(const QString& folder)
{
    QStringList removed;
    const QDir dir(folder);
    static const QRegularExpression recording_name(QStringLiteral("^Rec_\\d{8}_\\d{6}_\\d{3}\\.mp4$"));
    const QString pattern = kMarkerPrefix + QLatin1Char('*') + kMarkerSuffix;
    for (const QString& marker_file : dir.entryList({ pattern }, QDir::Files | QDir::Hidden)) {
        const QString marker = dir.absoluteFilePath(marker_file);
        const int fd = ::open(QFile::encodeName(marker).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        // Locked: a recorder (of this or another running instance) is
        // writing that video.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            continue;
        }
        const QString name = marker_file.mid(
            kMarkerPrefix.size(), marker_file.size() - kMarkerPrefix.size() - kMarkerSuffix.size());
        const QFileInfo video(dir.absoluteFilePath(name));
        // A link of that name is the user's, and what it points to may lie
        // outside the folder; a video with a picture plays up to where it was
        // cut and stays.
        if (recording_name.match(name).hasMatch() && video.isFile() && !video.isSymLink()
            && video.size() <= kRecordingStubMaxBytes
            && videocheck::check(video.absoluteFilePath()) == videocheck::Verdict::Damaged
            && QFile::remove(video.absoluteFilePath())) {
            removed << video.absoluteFilePath();
            const QString thumbnail = thumbnail_of(dir.absolutePath(), name);
            if (QFile::remove(thumbnail)) {
                removed << thumbnail;
            }
        }
        QFile::remove(marker);
        ::close(fd);
    }
    return removed;
}

bool Recording::take_user_stop()
{
    const bool stopped = stopped_by_user_;
    stopped_by_user_ = false;
    return stopped;
}

bool Recording::fail_start(const char* text, const QString& refusal)
{
    TLOG(recording, error, "%s", text);
    refusal_ = refusal;
    recording_ = false;
    return false;
}

bool Recording::set_record(bool on)
{
    if (!on) {
        stopped_by_user_ = true;
        recording_ = false;
        wake();
        return true;
    }
    if (recording_) {
        return true;
    }
    refusal_.clear();
    if (isRunning() || cleanup_pending_) {
        TLOG(recording, warn, "Recording::set_record previous recording still finishing");
        refusal_ = tr("the previous video is still being saved");
        return false;
    }
    // The previous recording's thread has ended, but only through Qt's own
    // locks: taking the lock it held for all of its run orders its last
    // reads of the encoder and the file's name before they are reused here.
    {
        std::lock_guard<std::mutex> ended(run_mutex_);
    }

    QDir folder(folder_);
    // Made only where its parent is there: not on the system disk for a
    // card that is not in.
    if (!thermiqa::StagedFile::make_folder(folder_)) {
        return fail_start("recording path make fail", tr("the album folder cannot be made"));
    }
    const QString thumbnail_folder = folder.absoluteFilePath(QStringLiteral("thumbnail"));
    if (!thermiqa::StagedFile::make_folder(thumbnail_folder)) {
        return fail_start("recording thumbnail path make fail", tr("the album folder cannot be written"));
    }
    const QString absolute_folder = folder.absolutePath();
    if (!QFileInfo(absolute_folder).isWritable()) {
        return fail_start("current folder is only read!", tr("the album folder is read-only"));
    }
    const auto [bytes_free, bytes_total] = space_query_(absolute_folder);
    if (!has_room(bytes_free, bytes_total)) {
        return fail_start("No enough room for recording!", tr("not enough room on the album's disk"));
    }

    const QDateTime started = QDateTime::currentDateTime();
    const QString name = QStringLiteral("Rec_") + started.toString(QStringLiteral("yyyyMMdd_hhmmss_zzz"))
        + QStringLiteral(".mp4");
    const QString video_path = folder.absoluteFilePath(name);
    {
        QFile video(video_path);
        if (!video.open(QIODevice::WriteOnly)) {
            return fail_start("rec_file open fail!", tr("the video file cannot be written"));
        }
    }
    mark_unfinished(video_path);
    thumbnail_path_ = thumbnail_folder + QStringLiteral("/thumbnail_") + name + QStringLiteral(".jpg");
    video_path_ = video_path;
    started_ = started;

    if (!encoder_->open(QFile::encodeName(video_path).constData(), static_cast<float>(duration_s_), width_,
            height_, fps_, plainmp4::creation_time_text(started).constData())) {
        // The encoder has logged why; an empty file would only show up in
        // the album as a video that does not play.
        QFile::remove(video_path);
        drop_marker();
        refusal_ = tr("the video encoder cannot start");
        recording_ = false;
        return false;
    }
    TLOG(recording, info, "Recording::set_record start %s", qUtf8Printable(video_path));

    video_size_ = QSize(width_, height_);
    video_fps_ = fps_;
    first_frame_ns_ = -1;
    limit_reached_ = false;
    writes_failed_ = false;
    pictures_missing_ = false;
    closed_whole_ = true;
    dropped_frames_ = 0;
    recording_ = true;
    cleanup_pending_ = true;
    cleanup_posted_ = false;
    start(QThread::InheritPriority);
    return true;
}

QImage Recording::fit_to_video(const QImage& image) const
{
    if (image.isNull()) {
        return QImage(); // counted by the thread as a failed write
    }
    QImage converted = image.convertToFormat(QImage::Format_RGB888);
    const QSize video_size = video_size_;
    if (converted.size() == video_size) {
        // Shared with the caller: the pictures handed in own their pixels,
        // and a writer detaches first, so the queued one stays as it was.
        return converted;
    }
    // A picture of another shape keeps its proportions, centred on black.
    QImage fitted(video_size, QImage::Format_RGB888);
    fitted.fill(Qt::black);
    if (!video_size.isEmpty()) {
        const QImage scaled = converted.scaled(video_size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPainter painter(&fitted);
        painter.drawImage(
            (video_size.width() - scaled.width()) / 2, (video_size.height() - scaled.height()) / 2, scaled);
    }
    return fitted;
}

void Recording::push_frame(QImage image)
{
    // Pictures that arrive after a recording ended (answers to grabs asked
    // for before) belong to no video and must not replace its thumbnail.
    if (!recording_) {
        return;
    }
    if (!limit_reached_) {
        queue_frame(image);
    }
    // After the queueing, so that the thread encodes the first picture
    // while its thumbnail is written.
    // From the first picture that is one: a missing grab makes none.
    if (!thumbnail_written_ && !image.isNull()) {
        TLOG(recording, debug, "capture thumbnail_img:%s", qUtf8Printable(thumbnail_path_));
        const QImage thumbnail = image.scaled(256, 192, Qt::KeepAspectRatio, Qt::FastTransformation);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "JPG");
        writer.setQuality(100);
        if (!writer.write(thumbnail)) {
            TLOG(recording, warn, "Recording thumbnail %s not encoded", qUtf8Printable(thumbnail_path_));
        } else {
            // Staged as every file: a full disk or a kill leaves no cut-off
            // thumbnail under its name. Written before the clean-up, which
            // removes it with a video that holds no frame.
            disk_jobs_(
                [path = thumbnail_path_, jpeg] {
                    thermiqa::StagedFile file(path);
                    if (!file.open() || file.device().write(jpeg) != jpeg.size() || !file.commit()) {
                        TLOG(recording, warn, "Recording thumbnail %s not written: %s", qUtf8Printable(path),
                            qUtf8Printable(file.errorString().isEmpty() ? file.device().errorString()
                                                                        : file.errorString()));
                    }
                },
                [] {});
        }
        thumbnail_written_ = true;
    }
}

void Recording::queue_frame(const QImage& image)
{
    queued_frame_t frame;
    frame.image = fit_to_video(image);
    if (!frame.image.isNull()) {
        // The video starts with its first picture.
        const int64_t now_ns = now_ns_();
        if (first_frame_ns_ < 0) {
            first_frame_ns_ = now_ns;
        }
        frame.slot = std::max<int64_t>(0, now_ns - first_frame_ns_) * video_fps_ / 1000000000;
    }
    bool queued = false;
    {
        std::lock_guard<std::mutex> lock(queue_mutex_);
        // A missing picture stays in the queue, counted as a failed write.
        if (!frame.image.isNull() && !frame_queue_.isEmpty() && !frame_queue_.last().image.isNull()
            && frame.slot <= frame_queue_.last().slot) {
            frame_queue_.last().image = std::move(frame.image);
            return;
        }
        if (frame_queue_.size() < kMaxQueuedFrames) {
            frame_queue_.append(std::move(frame));
            queued = true;
        }
    }
    if (queued) {
        queue_changed_.notify_one();
    }
    if (!queued && ++dropped_frames_ == 1) {
        // Said once here; the clean-up logs how many went in all.
        TLOG(recording, warn, "Recording::push_frame encoder behind, frames dropped");
    }
}

void Recording::run()
{
    // A stack overflow here still leaves a crash dump.
    const platform::ThreadCrashStack crash_stack;
    std::lock_guard<std::mutex> running(run_mutex_);
    int failed_writes = 0;
    for (;;) {
        {
            // Asleep until a picture is queued or the recording ends; the
            // timeout only bounds a wake-up that could still be missed.
            std::unique_lock<std::mutex> lock(queue_mutex_);
            queue_changed_.wait_for(lock, std::chrono::milliseconds(100),
                [this] { return !frame_queue_.isEmpty() || limit_reached_ || !recording_; });
            if (frame_queue_.isEmpty() && (limit_reached_ || !recording_)) {
                break;
            }
        }
        if (failed_writes > 10) {
            TLOG(recording, error, "recording error!");
            writes_failed_ = true;
            break;
        }
        queued_frame_t frame;
        bool have_frame = false;
        {
            std::lock_guard<std::mutex> lock(queue_mutex_);
            if (!frame_queue_.isEmpty()) {
                frame = frame_queue_.takeFirst();
                have_frame = true;
            }
        }
        if (have_frame) {
            // Encoded outside the lock, so the GUI thread never waits for it.
            bool limit_passed = false;
            const uchar* pixels = frame.image.isNull() ? nullptr : frame.image.constBits();
            const bool written
                = encoder_->encode_frame(pixels, limit_passed, frame.image.bytesPerLine(), frame.slot);
            if (limit_passed) {
                limit_reached_ = true;
                emit sig_recording_timeout();
            }
            if (written) {
                failed_writes = 0;
            } else {
                TLOG(recording, error, "recording frame write fail");
                ++failed_writes;
            }
            pictures_missing_ = !written && pixels == nullptr;
        }
    }
    close_video();
    if (writes_failed_) {
        emit sig_recording_failed();
    } else {
        emit sig_recording_finished();
    }
}

void Recording::close_video()
{
    closed_whole_ = clear_queue_and_close();
    // A video without a frame is removed by the clean-up; one cut short by
    // failed writes is rewritten too when what it holds reads to its end.
    // Until the rewrite has ended nothing of the program opens the file:
    // the recording's end is told only after it.
    if (encoder_->frames_written() > 0) {
        if (plainmp4::rewrite(video_path_, started_)) {
            TLOG(recording, info, "Recording %s has its index in its header", qUtf8Printable(video_path_));
        } else {
            TLOG(recording, warn, "Recording %s stays fragmented", qUtf8Printable(video_path_));
        }
    }
}

void Recording::slot_stop_cleanup()
{
    if (!cleanup_pending_ || cleanup_posted_) {
        return;
    }
    const auto cleanup = std::make_shared<Cleanup>(begin_cleanup());
    cleanup_posted_ = true;
    // The recorder stays busy, and a new start refused, until the answer.
    const QPointer<Recording> self(this);
    disk_jobs_([cleanup] { clean_up_files(*cleanup); },
        [self, cleanup] {
            if (!self) {
                return;
            }
            const bool saved = self->end_cleanup(*cleanup);
            if (!saved) {
                emit self->sig_recording_lost(self->loss_text());
            }
            emit self->sig_recording_ended(saved);
        });
}

bool Recording::finish_file()
{
    Cleanup cleanup = begin_cleanup();
    clean_up_files(cleanup);
    return end_cleanup(cleanup);
}

Recording::Cleanup Recording::begin_cleanup()
{
    recording_ = false;
    thumbnail_written_ = false;
    Cleanup cleanup;
    // The thread has closed the video already, unless it never ran.
    cleanup.closed = clear_queue_and_close() && closed_whole_;
    if (dropped_frames_ > 0) {
        TLOG(recording, warn, "Recording dropped %d frames the encoder could not keep up with",
            dropped_frames_);
    }
    cleanup.video_path = video_path_;
    cleanup.thumbnail_path = thumbnail_path_;
    cleanup.has_frames = encoder_->frames_written() > 0;
    cleanup.writes_failed = writes_failed_;
    cleanup.marker_path = marker_path_;
    cleanup.marker_fd = marker_fd_;
    marker_path_.clear();
    marker_fd_ = -1;
    return cleanup;
}

void Recording::clean_up_files(Cleanup& cleanup)
{
    const QByteArray video = QFile::encodeName(cleanup.video_path);
    const bool cut = cleanup.writes_failed || !cleanup.closed;
    // A video cut short may hold no frame even after frames went to the
    // muxer: the disk can fill before the first fragment is whole.
    cleanup.empty = !cleanup.has_frames || (cut && !VideoEncoder::has_readable_frame(video.constData()));
    if (cleanup.empty) {
        // A video without a frame does not play: neither it nor its
        // thumbnail goes into the album.
        TLOG(recording, error, "Recording wrote no frame, %s removed", qUtf8Printable(cleanup.video_path));
        QFile::remove(cleanup.video_path);
        QFile::remove(cleanup.thumbnail_path);
    }
    // A video removed while it was written (from the album, or by another
    // program) went into a file that no name leads to any more.
    cleanup.gone = !cleanup.empty && !QFileInfo::exists(cleanup.video_path);
    if (cleanup.gone) {
        TLOG(recording, error, "Recording %s was removed while it was written",
            qUtf8Printable(cleanup.video_path));
        QFile::remove(cleanup.thumbnail_path);
    }
    // Finished: the clean-up leaves the video as it is from now on.
    if (!cleanup.marker_path.isEmpty()) {
        QFile::remove(cleanup.marker_path);
    }
    if (cleanup.marker_fd >= 0) {
        ::close(cleanup.marker_fd);
        cleanup.marker_fd = -1;
    }
    if (cut) {
        TLOG(recording, error, "Recording ended early, the video keeps what was written before");
        if (!cleanup.empty && !cleanup.gone) {
            cleanup.saved_s = VideoEncoder::readable_seconds(video.constData());
        }
    }
}

bool Recording::end_cleanup(const Cleanup& cleanup)
{
    cleanup_pending_ = false;
    cleanup_posted_ = false;
    const bool cut = cleanup.writes_failed || !cleanup.closed;
    const bool saved = !cut && !cleanup.empty && !cleanup.gone;
    saved_s_ = 0.0;
    if (saved) {
        loss_ = Loss::None;
    } else if (cleanup.gone) {
        loss_ = Loss::Removed;
    } else if (cut) {
        loss_ = Loss::Failed;
        saved_s_ = cleanup.saved_s;
    } else {
        loss_ = Loss::NoFrame;
    }
    return saved;
}

QString Recording::write_failure() const
{
    const int status = encoder_->file_status();
    if (status == AVERROR(ENOSPC) || status == AVERROR(EDQUOT)) {
        return tr("no space left on the album's disk");
    }
    if (status == AVERROR(EROFS) || status == AVERROR(EACCES) || status == AVERROR(EPERM)) {
        return tr("the album folder cannot be written");
    }
    if (status != 0) {
        return tr("the album's disk could not be written");
    }
    // Nothing refused the file: the pictures or the encoder failed.
    if (pictures_missing_) {
        return tr("the window gave no picture to record");
    }
    return tr("the video encoder failed");
}

QString Recording::loss_text() const
{
    switch (loss_) {
    case Loss::NoFrame:
        return tr("The recording was too short to keep");
    case Loss::Removed:
        return tr("Recording failed: the video was removed while it was written");
    case Loss::Failed:
        if (saved_s_ > 0.0) {
            // Whole seconds, and at least one: some of the video is kept.
            return tr("Recording stopped: %1; %2 s were saved")
                .arg(write_failure())
                .arg(std::max(1, static_cast<int>(saved_s_ + 0.5)));
        }
        return tr("Recording failed: %1").arg(write_failure());
    case Loss::None:
        break;
    }
    return QString();
}

void Recording::wake()
{
    // Taking the lock orders the change before the thread's next look at it.
    {
        std::lock_guard<std::mutex> lock(queue_mutex_);
    }
    queue_changed_.notify_all();
}

bool Recording::clear_queue_and_close()
{
    std::lock_guard<std::mutex> lock(queue_mutex_);
    frame_queue_.clear();
    return encoder_->close();
}
