#pragma once

#include <QCache>
#include <QImage>
#include <QMutex>
#include <QQuickAsyncImageProvider>
#include <QThreadPool>

#include <atomic>
#include <memory>

// The album's tiles, "image://albumthumb/<percent-encoded local path>":
// each picture is decoded on a pool thread at the size the tile asks for
// (a JPEG is scaled while it is decoded), the newest request first, and kept
// in a cache of bounded size, so that scrolling back shows it at once. A
// request the view dropped before its turn is not decoded at all.
class AlbumThumbnails : public QQuickAsyncImageProvider
{
public:
    static constexpr const char* kName = "albumthumb";
    static constexpr qint64 kDefaultCacheBytes = 32LL * 1024 * 1024;

    // `threads` 0: two, or one where the process may run on two cores or
    // fewer, so that decoding leaves a core to the window and its drawing.
    explicit AlbumThumbnails(qint64 cache_bytes = kDefaultCacheBytes, int threads = 0);
    ~AlbumThumbnails() override;

    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requested_size) override;

    // The picture at `path` decoded to fit `requested_size` (its own size
    // where that is larger or not given); a null image with `error` set on
    // failure.
    static QImage decode(const QString& path, const QSize& requested_size, QString* error);

    // What the cache holds, in bytes of pixels.
    qint64 cached_bytes() const;
    // Waits until every started decode has ended (tests, teardown).
    void wait_idle();

    // What the provider and its responses share: a response may outlive the
    // provider, and the provider lives as long as the engine's last response.
    struct Shared
    {
        mutable QMutex mutex;
        QCache<QString, QImage> images;
        // Set when the provider or the engine goes: what is still queued is
        // not decoded.
        std::atomic<bool> closing { false };
        QThreadPool pool;
    };

private:
    std::shared_ptr<Shared> shared_;
    std::atomic<int> order_ { 0 };
};
