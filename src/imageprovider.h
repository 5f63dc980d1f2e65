#pragma once

#include <QImage>
#include <QObject>
#include <QQuickImageProvider>

// Serves the one picture of its ShowImage to QML image elements; the id of
// the request is ignored.
class ImageProvider : public QQuickImageProvider, public QObject
{
public:
    ImageProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    void set_image(const QImage& image);

private:
    QImage image_;
};
