#pragma once

#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

#include <cstdint>
#include <deque>
#include <mutex>
#include <utility>

class QMediaContent;
class QMediaPlayer;

// Every video played starts a decoder with a thread for each core and
// streaming threads of its own. What they allocate (decoded pictures,
// buffers) is freed when the player lets the video go, but the C library
// keeps it in the arenas of those threads, and the next video's threads use
// other arenas: each video played would leave the program larger. Once the
// player has let go of a video (for none or for the next one), its freed
// memory goes back to the system. So does what any other heavy step freed
// (a report or workbook written, a snapshot or recording kept, a picture
// opened) once the step has told its end.
class PlayerMemory : public QObject
{
    Q_OBJECT

public:
    // After the player let go of a video, for its threads to end.
    static constexpr int kSettleMs = 1000;

    explicit PlayerMemory(QObject* parent = nullptr);
    // Waits for a giving back under way.
    ~PlayerMemory() override;

    // Follows the window's QML MediaPlayer, called where the player is made.
    // False, with a log line, when the object is no media player.
    Q_INVOKABLE bool watch(QObject* player);
    // A heavy step told its end: what it freed goes back after the settle,
    // once after the last of a quick run of steps.
    void step_ended();
    // How often freed memory was given back and how much (for tests).
    int releases() const { return releases_; }
    int64_t released_bytes() const { return released_bytes_; }

private:
    void media_changed(const QMediaContent& media);
    void release();
    // Takes what the releasing thread handed back, on this object's thread.
    Q_INVOKABLE void take_released();
    void released(int64_t bytes, qint64 took_ms);

    QPointer<QMediaPlayer> player_;
    QMetaObject::Connection followed_;
    bool holds_video_ = false;
    QTimer settle_;
    // Giving back walks every arena's free memory, tens of milliseconds
    // after a video: off the window's thread.
    QThreadPool releaser_;
    // Each giving back's bytes and time, handed over under the mutex so that
    // the thread checker sees what the releasing thread wrote.
    std::mutex outcomes_mutex_;
    std::deque<std::pair<int64_t, qint64>> outcomes_;
    int releases_ = 0;
    int64_t released_bytes_ = 0;
};
