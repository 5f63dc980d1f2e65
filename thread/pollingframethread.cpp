#include "pollingframethread.h"

#include "crashdump.h"

#include "logger.h"
#include "transfer.h"

#include <QElapsedTimer>
#include <QMetaType>

#include <algorithm>
#include <new>

namespace {

constexpr qint64 kFailureWindowMs = 2000;
constexpr qint64 kFpsPeriodMs = 1000;
// A failing source answers at once (an unplugged camera); pause briefly
// before the next try instead of spinning.
constexpr unsigned long kRetryPauseMs = 10;

} // namespace

PollingFrameThread::PollingFrameThread(QObject* parent)
    : QThread(parent)
{
    qRegisterMetaType<uint8_t*>("uint8_t*");
}

PollingFrameThread::~PollingFrameThread()
{
    // The owner stops and waits before; never leave a thread behind that
    // still writes into the buffers freed here.
    if (isRunning()) {
        set_running(false);
        quit();
        wait();
    }
    std::lock_guard<std::mutex> ended(run_mutex_);
}

void PollingFrameThread::set_transfer(Transfer* transfer)
{
    transfer_ = transfer;
}

void PollingFrameThread::frame_buffer_alloc()
{
    frame_buffer_free();
    if (transfer_ == nullptr) {
        return;
    }
    // The picture buffer holds whatever picture the source may deliver
    // while it runs (an opened file's changes of mix mode included).
    const int image_size = transfer_->image_buffer_size();
    const int temp_size = transfer_->temp_plane_size();
    std::lock_guard<std::mutex> lock(pairs_mutex_);
    for (FramePair& pair : pairs_) {
        // Out of memory is no reason to end the program: without buffers the
        // loop ends at its first read.
        if (image_size > 0) {
            pair.image.reset(new (std::nothrow) uint8_t[image_size]());
        }
        pair.temp.reset(new (std::nothrow) uint16_t[std::max(0, temp_size) / sizeof(uint16_t)]());
        if ((image_size > 0 && !pair.image) || !pair.temp) {
            TLOG(camera, error,
                "PollingFrameThread::frame_buffer_alloc no memory for frames of %d and %d bytes", image_size,
                temp_size);
            for (FramePair& p : pairs_) {
                p.image.reset();
                p.temp.reset();
            }
            return;
        }
    }
}

void PollingFrameThread::frame_buffer_free()
{
    std::lock_guard<std::mutex> ended(run_mutex_);
    std::lock_guard<std::mutex> lock(pairs_mutex_);
    for (FramePair& pair : pairs_) {
        pair.image.reset();
        pair.temp.reset();
    }
    writing_ = 1;
    newest_ = 0;
    held_ = -1;
}

void PollingFrameThread::set_running(bool running)
{
    // Cleared before the thread starts, on the owner's thread: a failure
    // notice of the run before, still queued, then finds it false.
    if (running) {
        frames_failed_ = false;
    }
    running_ = running;
}

bool PollingFrameThread::is_reading() const
{
    return reading_;
}

bool PollingFrameThread::take_frame(const uint8_t* image_frame)
{
    std::lock_guard<std::mutex> lock(pairs_mutex_);
    if (image_frame == nullptr || pairs_[newest_].image.get() != image_frame) {
        return false;
    }
    held_ = newest_;
    return true;
}

void PollingFrameThread::write_target(uint8_t** image, uint16_t** temp)
{
    std::lock_guard<std::mutex> lock(pairs_mutex_);
    *image = pairs_[writing_].image.get();
    *temp = pairs_[writing_].temp.get();
}

void PollingFrameThread::publish()
{
    std::lock_guard<std::mutex> lock(pairs_mutex_);
    newest_ = writing_;
    for (int i = 0; i < kPairs; ++i) {
        if (i != newest_ && i != held_) {
            writing_ = i;
            break;
        }
    }
}

void PollingFrameThread::newest_frame(uint8_t** image, uint16_t** temp)
{
    std::lock_guard<std::mutex> lock(pairs_mutex_);
    *image = pairs_[newest_].image.get();
    *temp = pairs_[newest_].temp.get();
}

void PollingFrameThread::run()
{
    // A stack overflow here still leaves a crash dump.
    const platform::ThreadCrashStack crash_stack;
    std::lock_guard<std::mutex> running_lock(run_mutex_);
    // Elapsed wall time on a monotonic clock.
    QElapsedTimer clock;
    clock.start();
    qint64 last_good_ms = 0;
    qint64 last_report_ms = 0;
    // When the reads began to fail: the first failed read after the last good
    // frame, so the 2,000 ms never start before the camera actually stopped.
    qint64 failing_since_ms = -1;
    int count = 0;
    int failures = 0;

    while (running_) {
        uint8_t* image = nullptr;
        uint16_t* temp = nullptr;
        write_target(&image, &temp);
        if (transfer_ == nullptr || image == nullptr) {
            TLOG(camera, warn, "pointer parameter cannot be nullptr!\n[%s:%d/%s]", __FILE__, __LINE__,
                "PollingFrameThread::run");
            break;
        }

        reading_ = true;
        const bool got = transfer_->stream_get(image, temp);
        reading_ = false;

        if (got) {
            last_good_ms = clock.elapsed();
            failing_since_ms = -1;
            failures = 0;
            publish();
        } else {
            ++failures;
            TLOG(camera, error, "stream_get failed:%d", failures);
            const qint64 now_ms = clock.elapsed();
            if (failing_since_ms < 0) {
                failing_since_ms = now_ms;
            }
            if (now_ms - failing_since_ms > kFailureWindowMs) {
                frames_failed_ = true;
                emit sig_get_frames_fail();
                running_ = false;
                break;
            }
            TLOG(camera, warn, "got new frame failed");
            QThread::msleep(kRetryPauseMs);
        }

        // After a failed read this repeats the last good frame (zeros before the first).
        uint8_t* newest_image = nullptr;
        uint16_t* newest_temp = nullptr;
        newest_frame(&newest_image, &newest_temp);
        emit sig_one_frame_got(newest_image, reinterpret_cast<uint8_t*>(newest_temp));

        if (last_good_ms - last_report_ms < kFpsPeriodMs) {
            ++count;
        } else {
            emit sig_current_fps(count);
            count = 0;
            last_report_ms = last_good_ms;
        }
    }
}
