#include "albumthumbnails.h"

#include "logger.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QMutexLocker>
#include <QRunnable>
#include <QThread>
#include <QUrl>

#include <sched.h>

#include <algorithm>

namespace {

// The cores this process may run on (those a CPU set or taskset leaves it).
int album_usable_cores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) != 0) {
        return QThread::idealThreadCount();
    }
    return std::max(1, CPU_COUNT(&set));
}

class ThumbnailResponse : public QQuickImageResponse, public QRunnable
{
public:
    ThumbnailResponse(QString path, QSize requested_size, std::shared_ptr<AlbumThumbnails::Shared> shared)
        : path_(std::move(path))
        , requested_size_(requested_size)
        , shared_(std::move(shared))
    {
        // The engine deletes the response once it is finished.
        setAutoDelete(false);
    }

    // The engine's image reader thread ended before it deleted this
    // response: its "finished" came too late, or never came, and nobody
    // else will delete it. Each response holds the provider (the engine
    // makes it so), so one left over would keep the provider, its pool and
    // its cache for good.
    void orphaned()
    {
        shared_->closing.store(true);
        // What is still queued ends at once; nothing runs this response then.
        shared_->pool.waitForDone();
        delete this;
    }

    QQuickTextureFactory* textureFactory() const override
    {
        return QQuickTextureFactory::textureFactoryForImage(image_);
    }

    QString errorString() const override { return error_; }

    void cancel() override { cancelled_.store(true); }

    void run() override
    {
        if (!cancelled_.load() && !shared_->closing.load()) {
            load();
        }
        emit finished();
    }

private:
    void load()
    {
        // A file renamed over, or written again, is a new picture.
        const QFileInfo info(path_);
        const QString key = path_ + QLatin1Char('|') + QString::number(requested_size_.width())
            + QLatin1Char('x') + QString::number(requested_size_.height()) + QLatin1Char('|')
            + QString::number(info.lastModified().toMSecsSinceEpoch()) + QLatin1Char('|')
            + QString::number(info.size());
        {
            QMutexLocker lock(&shared_->mutex);
            if (const QImage* cached = shared_->images.object(key)) {
                image_ = *cached;
                return;
            }
        }
        image_ = AlbumThumbnails::decode(path_, requested_size_, &error_);
        if (image_.isNull()) {
            return;
        }
        QMutexLocker lock(&shared_->mutex);
        shared_->images.insert(key, new QImage(image_), static_cast<int>(image_.sizeInBytes()));
    }

    const QString path_;
    const QSize requested_size_;
    const std::shared_ptr<AlbumThumbnails::Shared> shared_;
    std::atomic<bool> cancelled_ { false };
    QImage image_;
    QString error_;
};

} // namespace

AlbumThumbnails::AlbumThumbnails(qint64 cache_bytes, int threads)
    : shared_(std::make_shared<Shared>())
{
    shared_->images.setMaxCost(static_cast<int>(qBound<qint64>(0, cache_bytes, INT_MAX)));
    if (threads <= 0) {
        threads = album_usable_cores() > 2 ? 2 : 1;
    }
    shared_->pool.setMaxThreadCount(threads);
}

AlbumThumbnails::~AlbumThumbnails()
{
    // Every queued response still runs, briefly, so that it tells whoever
    // holds it that it is finished.
    shared_->closing.store(true);
    shared_->pool.waitForDone();
}

QQuickImageResponse* AlbumThumbnails::requestImageResponse(const QString& id, const QSize& requested_size)
{
    auto* response = new ThumbnailResponse(QUrl::fromPercentEncoding(id.toUtf8()), requested_size, shared_);
    // The engine asks from its image reader thread and deletes the response
    // there once told it is finished; a response still alive when that
    // thread ends is deleted as it ends (the connection goes with the
    // response, so one deleted before makes nothing happen).
    QObject::connect(
        response->thread(), &QThread::finished, response, [response] { response->orphaned(); },
        Qt::DirectConnection);
    // The newest request first: what the view shows now, not what it
    // scrolled past.
    shared_->pool.start(response, order_.fetch_add(1) & 0x3fffffff);
    return response;
}

QImage AlbumThumbnails::decode(const QString& path, const QSize& requested_size, QString* error)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    if (size.isValid() && requested_size.width() > 0 && requested_size.height() > 0
        && (size.width() > requested_size.width() || size.height() > requested_size.height())) {
        reader.setScaledSize(size.scaled(requested_size, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    }
    QImage image = reader.read();
    if (image.isNull()) {
        const QString why = reader.errorString();
        TLOG(ui, warn, "album tile %s not decoded: %s", qPrintable(path), qPrintable(why));
        if (error) {
            *error = why;
        }
    }
    return image;
}

qint64 AlbumThumbnails::cached_bytes() const
{
    QMutexLocker lock(&shared_->mutex);
    return shared_->images.totalCost();
}

void AlbumThumbnails::wait_idle()
{
    shared_->pool.waitForDone();
}
