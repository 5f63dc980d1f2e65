#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

// Every video played starts a decoder with a thread for each core and
// streaming threads of its own. What they allocate (decoded pictures,
// buffers) is freed when the player lets the video go, but the C library
// keeps it in the arenas of those threads, and the next video's threads use
// other arenas: each video played would leave the program larger. Once the
// player has let go of a video, its freed memory goes back to the system.
class PlayerMemory : public QObject
{
    Q_OBJECT

public:
    // After the player cleared its source, for its threads to end.
    static constexpr int kSettleMs = 1000;

    explicit PlayerMemory(QObject* parent = nullptr);

    // Follows the window's media player (nothing when null).
    void watch(QObject* player);
    // How often freed memory was given back (for tests).
    int releases() const { return releases_; }

private slots:
    void source_changed();

private:
    void release();

    QPointer<QObject> player_;
    QTimer settle_;
    int releases_ = 0;
};
