#include "imageprovider.h"

ImageProvider::ImageProvider()
    : QQuickImageProvider(QQmlImageProviderBase::Image)
{
}

QImage ImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    Q_UNUSED(id)
    if (size) {
        *size = image_.size();
    }
    // A sized request replaces the kept picture with its scaled form, so
    // later requests return that until the next picture arrives.
    if (requestedSize.width() > 0 && requestedSize.height() > 0 && !image_.isNull()) {
        image_ = image_.scaled(
            requestedSize.width(), requestedSize.height(), Qt::KeepAspectRatio, Qt::FastTransformation);
    }
    return image_;
}

void ImageProvider::set_image(const QImage& image)
{
    image_ = image;
}
