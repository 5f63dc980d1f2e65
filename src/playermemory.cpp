/*
 * Gives freed heap memory back to the system once a video is let go or a heavy step ends. Both
 * events restart a single-shot settle timer, so a quick run of them leads to one release. The
 * release runs on a one-thread pool and stores its outcome under the mutex. It then posts
 * take_released, which drains the outcomes on this object's thread, counting and logging each.
 */
#include "playermemory.h"

#include "heap.h"
#include "logger.h"

#include <QElapsedTimer>
#include <QMediaContent>
#include <QMediaPlayer>
#include <QVariant>

PlayerMemory::PlayerMemory(QObject* parent)
    : QObject(parent)
{
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, &PlayerMemory::release);
    // With one thread, releases never overlap.
    releaser_.setMaxThreadCount(1);
}

PlayerMemory::~PlayerMemory()
{
    releaser_.waitForDone();
}

bool PlayerMemory::watch(QObject* player)
{
    // Drops the previous player's connection, so calling watch again leaves only one follower.
    disconnect(followed_);
    // The QML MediaPlayer plays through the QMediaPlayer it made.
    player_
        = player ? qobject_cast<QMediaPlayer*>(player->property("mediaObject").value<QObject*>()) : nullptr;
    if (!player_) {
        TLOG(hub, warn, "PlayerMemory %s is no video player to follow",
            player ? player->metaObject()->className() : "null");
        return false;
    }
    holds_video_ = !player_->media().isNull();
    followed_ = connect(player_, &QMediaPlayer::mediaChanged, this, &PlayerMemory::media_changed);
    if (!followed_) {
        TLOG(hub, warn, "PlayerMemory cannot follow the video player");
        return false;
    }
    return true;
}

void PlayerMemory::media_changed(const QMediaContent& media)
{
    // A video let go of, for none or for the next one: what it freed goes
    // back once its threads have ended, after the last of a quick run.
    if (holds_video_) {
        // Restarting postpones the release: three changes 300 ms apart release once, 1000 ms after
        // the last.
        settle_.start();
    }
    holds_video_ = !media.isNull();
}

void PlayerMemory::step_ended()
{
    settle_.start();
}

void PlayerMemory::release()
{
    releaser_.start([this] {
        QElapsedTimer took;
        took.start();
        const int64_t bytes = platform::release_free_heap();
        const qint64 took_ms = took.elapsed();
        {
            const std::lock_guard<std::mutex> lock(outcomes_mutex_);
            outcomes_.emplace_back(bytes, took_ms);
        }
        // Queued, so take_released runs on this object's thread; it is found by name because it is
        // Q_INVOKABLE.
        QMetaObject::invokeMethod(this, "take_released", Qt::QueuedConnection);
    });
}

void PlayerMemory::take_released()
{
    std::deque<std::pair<int64_t, qint64>> outcomes;
    {
        const std::lock_guard<std::mutex> lock(outcomes_mutex_);
        // Swapping takes every pending outcome at once and keeps the lock short.
        outcomes.swap(outcomes_);
    }
    for (const auto& outcome : outcomes) {
        released(outcome.first, outcome.second);
    }
}

void PlayerMemory::released(int64_t bytes, qint64 took_ms)
{
    ++releases_;
    released_bytes_ += bytes;
    TLOG(hub, info, "PlayerMemory gave back %.1f MiB of freed memory in %lld ms", bytes / 1048576.0,
        static_cast<long long>(took_ms));
}
