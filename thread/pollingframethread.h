#pragma once

#include <QThread>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

class Transfer;

// Pulls frames from the frame source on its own thread as fast as it delivers
// them and announces each one to the receiver on the GUI thread.
//
// Hand-over: the thread owns three buffer pairs. It reads into a pair that is
// neither the newest frame nor the one the receiver holds, then makes it the
// newest and emits its pointers. The receiver calls take_frame() with the
// pointer it was given before it touches the buffers: true means the pair is
// now held for it and stays untouched until its next take_frame() or until the
// buffers are freed; false (a frame that has been superseded, or one that
// arrives after the preview stopped) means it must drop the notification. So
// neither side ever waits for the other and no frame is torn.
class PollingFrameThread : public QThread
{
    Q_OBJECT

public:
    explicit PollingFrameThread(QObject* parent = nullptr);
    ~PollingFrameThread() override;

    void set_transfer(Transfer* transfer);
    // Frees the buffers, then allocates them zero-filled from the frame
    // source's picture and temperature-plane sizes. Only while stopped.
    void frame_buffer_alloc();
    // Only after the thread has ended.
    void frame_buffer_free();
    void set_running(bool running);
    bool is_reading() const;
    // The last run ended because reads failed for more than 2,000 ms (told
    // by sig_get_frames_fail); false again from set_running(true) on, so a
    // queued notice of an earlier stream is known as stale.
    bool frames_failed() const { return frames_failed_; }
    bool take_frame(const uint8_t* image_frame);

signals:
    void sig_one_frame_got(uint8_t* image_frame, uint8_t* temp_frame);
    void sig_current_fps(int fps);
    void sig_get_frames_fail();

protected:
    void run() override;

private:
    struct FramePair
    {
        std::unique_ptr<uint8_t[]> image;
        std::unique_ptr<uint16_t[]> temp;
    };
    static constexpr int kPairs = 3;

    // The pair to read the next frame into; null pointers when there is none.
    void write_target(uint8_t** image, uint16_t** temp);
    // The pair just read becomes the newest frame.
    void publish();
    void newest_frame(uint8_t** image, uint16_t** temp);

    Transfer* transfer_ = nullptr;
    // Held by run() from start to end. QThread::wait() ends on Qt's own lock,
    // which ThreadSanitizer does not see; taking this one after the wait (to
    // free the buffers, or on destruction) shows it that the loop is over.
    std::mutex run_mutex_;
    std::mutex pairs_mutex_; // guards the pair roles below, never held across a read
    FramePair pairs_[kPairs];
    int writing_ = 1;
    int newest_ = 0; // before the first read: a zero-filled pair
    int held_ = -1;
    std::atomic<bool> running_ { false };
    std::atomic<bool> reading_ { false };
    std::atomic<bool> frames_failed_ { false };
};
