#include "showimage.h"

#include "imageprovider.h"

ShowImage::ShowImage(QObject* parent)
    : QObject(parent)
    , provider_(new ImageProvider)
{
}

ShowImage::~ShowImage()
{
    // A provider that never reached an engine is still ours.
    if (!handed_over_) {
        delete provider_;
    }
}

ImageProvider* ShowImage::hand_over_provider()
{
    handed_over_ = true;
    return provider_;
}

ImageProvider* ShowImage::provider() const
{
    return provider_;
}

void ShowImage::send_image(QImage send_img)
{
    // copy() detaches from the caller's pixel buffer, which may be freed or
    // reused as soon as we return.
    provider_->set_image(send_img.copy());
    emit callQmlRefreshImg();
}

void ShowImage::send_owned_image(const QImage& image)
{
    provider_->set_image(image);
    emit callQmlRefreshImg();
}
