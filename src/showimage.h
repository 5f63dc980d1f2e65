#pragma once

#include <QImage>
#include <QObject>

class ImageProvider;

// A picture handed to QML: send_image keeps a deep copy in the provider and
// tells the page to fetch it again. The QML engine owns the provider once it
// is registered; this object never deletes it.
class ShowImage : public QObject
{
    Q_OBJECT

public:
    explicit ShowImage(QObject* parent = nullptr);
    ~ShowImage() override;

    ImageProvider* provider() const;
    // For QQmlEngine::addImageProvider: from here on the engine owns it.
    ImageProvider* hand_over_provider();

    // As send_image, for a picture that owns its pixels and is never written
    // while held (the frame path's): shared, not copied.
    void send_owned_image(const QImage& image);

signals:
    void callQmlRefreshImg();
    void sendPic(QImage image);

public slots:
    void send_image(QImage send_img);

private:
    ImageProvider* provider_ = nullptr;
    bool handed_over_ = false;
};
