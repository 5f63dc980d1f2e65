#pragma once

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QTime>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

class VideoEncoder;

// Records what the front end shows while a camera streams: the hub hands in
// one picture per streamed frame, and the thread encodes the queued pictures
// into "Rec_<time>.mp4" in the album folder. The first picture of each
// recording also becomes its thumbnail, "thumbnail/thumbnail_<video name>.jpg".
class Recording : public QThread
{
    Q_OBJECT

public:
    // Pictures waiting for the encoder; beyond this the newest are dropped so
    // that an encoder slower than the camera cannot exhaust memory.
    static constexpr int kMaxQueuedFrames = 100;

    explicit Recording(QObject* parent = nullptr);
    ~Recording() override;

    bool set_size(int width, int height);
    bool set_fps(int fps);
    bool set_duration(QTime duration);
    bool set_path(QString folder);
    // The folder the recordings go to, as set.
    QString path() const { return folder_; }
    // true starts a recording (false when it cannot, or while the previous
    // one is still finishing); false is the user's stop.
    bool set_record(bool on);
    // Why the last start was refused, in the user's words (empty when it
    // started): the window tells it instead of a start.
    QString refusal() const { return refusal_; }
    void push_frame(QImage image);
    bool is_recording() const { return recording_.load(); }
    // Whether the user stopped a recording since the last call.
    bool take_user_stop();
    // A recording runs or has not finished its clean-up yet: its end is
    // still to be told by sig_recording_ended.
    bool is_busy() const { return recording_.load() || cleanup_pending_; }
    // The clock pictures are timed by, in nanoseconds (the steady clock by
    // default); a test steps a clock of its own to place each picture.
    void set_clock(std::function<int64_t()> now_ns);
    // Free and total bytes of the volume that holds a folder (QStorageInfo
    // by default); a test names a volume of its own.
    using SpaceQuery = std::function<std::pair<qint64, qint64>(const QString& folder)>;
    void set_space_query(SpaceQuery query);
    // Whether a volume with these free and total bytes has room to start a
    // recording. A file system that cannot tell (FUSE ones report 0 blocks
    // of 0) is tried: a full one then fails the recording and tells so.
    static bool has_room(qint64 bytes_free, qint64 bytes_total);
    // Runs `work` (touching only what it holds) off this thread and then
    // `answer` back on this one, in the order posted: the thumbnail and the
    // end's clean-up then never hold the window for a slow disk. Unset, both
    // run at once on this thread.
    using DiskJobs = std::function<void(std::function<void()> work, std::function<void()> answer)>;
    void set_disk_jobs(DiskJobs post);

    // While a recording is written, the recorder holds a marker of its own
    // beside the video, locked: ".thermiqa_rec_<video name>.lock". One left
    // unlocked tells a recording killed before it was finished.
    static QString marker_name(const QString& video_name);
    // Removes from `folder` (the one the recorder writes to) what killed
    // recordings left: each unlocked marker, and with it its video and
    // thumbnail where that holds no picture. A video without a marker of
    // the recorder's is never touched, whatever its name. The paths removed.
    static QStringList remove_unfinished(const QString& folder);

signals:
    void sig_recording_finished();
    void sig_recording_failed();
    void sig_recording_timeout();
    // On our thread, after the clean-up of a recording that did not end
    // whole: writes failed, or the end of the file could not be written.
    // What was written before stays a playable video; a recording that
    // wrote no frame leaves no file. `why` tells it in the user's words: the
    // cause and how much was saved, or that the recording was too short to
    // keep (stopped before its first frame was written).
    void sig_recording_lost(QString why);
    // On our thread, once per recording after its clean-up (after
    // sig_recording_lost when that came): whether a whole video was saved.
    void sig_recording_ended(bool saved);

protected:
    void run() override;

private slots:
    void slot_stop_cleanup();

private:
    bool fail_start(const char* text, const QString& refusal);
    // Brings a picture to exactly the size of the running recording in
    // RGB888. A picture that already is shares its pixels: a holder that
    // writes to it detaches.
    QImage fit_to_video(const QImage& image) const;
    // Times, fits and queues a picture for the thread (or drops it when
    // the queue is full).
    void queue_frame(const QImage& image);
    bool clear_queue_and_close();
    // On the thread, after its last picture: closes the video and rewrites
    // it as a plain MP4 whose header states its length and creation time.
    void close_video();
    // What the clean-up of a closed recording does on its disk: given what
    // the recording knew, it finds what is left of the video.
    struct Cleanup
    {
        QString video_path;
        QString thumbnail_path;
        QString marker_path;
        int marker_fd = -1;
        bool has_frames = false;
        bool writes_failed = false;
        bool closed = false;
        // Found on the disk.
        bool empty = false;
        bool gone = false;
        double saved_s = 0.0;
    };
    // Closes the recording's file and hands what its clean-up needs over
    // (the marker too).
    Cleanup begin_cleanup();
    // Removes a video without a frame and its thumbnail, and the marker;
    // touches nothing of a recorder.
    static void clean_up_files(Cleanup& cleanup);
    // Takes in what the clean-up found. True when a whole video was saved.
    bool end_cleanup(const Cleanup& cleanup);
    // The three at once, on this thread (for a recorder that goes).
    bool finish_file();
    // Why the recording that finish_file closed did not end whole.
    QString loss_text() const;
    // The cause of failed writes, in the user's words.
    QString write_failure() const;
    // Wakes the thread after a change it waits for.
    void wake();
    // Creates and locks the running recording's marker; drops it.
    void mark_unfinished(const QString& video_path);
    void drop_marker();

    std::atomic<bool> recording_ { false };
    QString folder_ = QStringLiteral("./album");
    QString refusal_;
    int duration_s_ = 1;
    // The size for the next recording; the running one keeps the size its
    // encoder was opened with.
    int width_ = 0;
    int height_ = 0;
    QSize video_size_;
    int fps_ = 25;
    int video_fps_ = 25; // the running recording's rate
    // A picture waiting for the encoder, with the frame interval in which it
    // arrived, counted from the recording's first picture. A picture for the
    // interval of the last one queued takes its place.
    struct queued_frame_t
    {
        QImage image;
        int64_t slot = 0;
    };
    QList<queued_frame_t> frame_queue_;
    // When the recording's first picture came (-1: none yet): frames are
    // timed by when they come, so that a video fed slower or faster than its
    // rate still lasts as long as the recording did.
    int64_t first_frame_ns_ = -1;
    std::function<int64_t()> now_ns_;
    std::mutex queue_mutex_; // the queue and the encoder's closing
    // Wakes the thread for a queued picture, a stop or a reached limit.
    std::condition_variable queue_changed_;
    // Held by the thread for all of `run`: QThread::wait synchronises inside
    // Qt, where ThreadSanitizer cannot see it; taking this after the wait,
    // or before a new start reuses the encoder, shows it that the loop is over.
    std::mutex run_mutex_;
    std::atomic<bool> limit_reached_ { false };
    bool stopped_by_user_ = false;
    bool thumbnail_written_ = false;
    QString thumbnail_path_;
    QString video_path_;
    QDateTime started_; // when the running recording started
    // Whether the thread closed the video whole (its end written).
    std::atomic<bool> closed_whole_ { true };
    std::unique_ptr<VideoEncoder> encoder_;
    // A recording has started and its clean-up has not run yet.
    bool cleanup_pending_ = false;
    // The recorder thread gave up after failed writes.
    std::atomic<bool> writes_failed_ { false };
    // The last write failed for want of a picture.
    std::atomic<bool> pictures_missing_ { false };
    int dropped_frames_ = 0;
    // How the last recording that did not end whole ended, for loss_text.
    enum class Loss { None, NoFrame, Failed, Removed };
    Loss loss_ = Loss::None;
    double saved_s_ = 0.0;
    SpaceQuery space_query_;
    DiskJobs disk_jobs_;
    // The running recording's clean-up has gone to the disk jobs.
    bool cleanup_posted_ = false;
    QString marker_path_;
    int marker_fd_ = -1;
};
