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
    ThumbnailResponse(QString path, QSize requested_size, std::shared_ptr<AlbumThumbnails::Cache> cache)
        : path_(std::move(path))
        , requested_size_(requested_size)
        , cache_(std::move(cache))
    {
        // The engine deletes the response once it is finished.
        setAutoDelete(false);
    }

    QQuickTextureFactory* textureFactory() const override
    {
        return QQuickTextureFactory::textureFactoryForImage(image_);
    }

    QString errorString() const override { return error_; }

    void cancel() override { cancelled_.store(true); }

    void run() override
    {
        if (!cancelled_.load() && !cache_->closing.load()) {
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
            QMutexLocker lock(&cache_->mutex);
            if (const QImage* cached = cache_->images.object(key)) {
                image_ = *cached;
                return;
            }
        }
        image_ = AlbumThumbnails::decode(path_, requested_size_, &error_);
        if (image_.isNull()) {
            return;
        }
        QMutexLocker lock(&cache_->mutex);
        cache_->images.insert(key, new QImage(image_), static_cast<int>(image_.sizeInBytes()));
    }

    const QString path_;
    const QSize requested_size_;
    const std::shared_ptr<AlbumThumbnails::Cache> cache_;
    std::atomic<bool> cancelled_ { false };
    QImage image_;
    QString error_;
};

} // namespace

AlbumThumbnails::AlbumThumbnails(qint64 cache_bytes, int threads)
    : cache_(std::make_shared<Cache>())
{
    cache_->images.setMaxCost(static_cast<int>(qBound<qint64>(0, cache_bytes, INT_MAX)));
    if (threads <= 0) {
        threads = album_usable_cores() > 2 ? 2 : 1;
    }
    pool_.setMaxThreadCount(threads);
}

AlbumThumbnails::~AlbumThumbnails()
{
    // Every queued response still runs, briefly, so that it tells the engine
    // it is finished and is deleted there.
    cache_->closing.store(true);
    pool_.waitForDone();
}

QQuickImageResponse* AlbumThumbnails::requestImageResponse(const QString& id, const QSize& requested_size)
{
    auto* response = new ThumbnailResponse(QUrl::fromPercentEncoding(id.toUtf8()), requested_size, cache_);
    // The newest request first: what the view shows now, not what it
    // scrolled past.
    pool_.start(response, order_.fetch_add(1) & 0x3fffffff);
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
    QMutexLocker lock(&cache_->mutex);
    return cache_->images.totalCost();
}

void AlbumThumbnails::wait_idle()
{
    pool_.waitForDone();
}
