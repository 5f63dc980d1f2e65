#include "playermemory.h"

#include "heap.h"
#include "logger.h"

#include <QUrl>
#include <QVariant>

PlayerMemory::PlayerMemory(QObject* parent)
    : QObject(parent)
{
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, &PlayerMemory::release);
}

void PlayerMemory::watch(QObject* player)
{
    if (player_) {
        disconnect(player_, nullptr, this, nullptr);
    }
    player_ = player;
    if (!player) {
        TLOG(hub, warn, "PlayerMemory no video player to follow");
        return;
    }
    // The QML MediaPlayer's own notification.
    connect(player, SIGNAL(sourceChanged()), this, SLOT(source_changed()));
}

void PlayerMemory::source_changed()
{
    // A video let go of; the next one may follow at once, and what the
    // first freed goes back all the same.
    if (player_ && player_->property("source").toUrl().isEmpty() && !settle_.isActive()) {
        settle_.start();
    }
}

void PlayerMemory::release()
{
    const int64_t released = platform::release_free_heap();
    ++releases_;
    TLOG(hub, info, "PlayerMemory gave back %.1f MiB freed by the video", released / 1048576.0);
}
