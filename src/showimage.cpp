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
    // Shared, not copied: every caller hands in a picture that owns its
    // pixels, and the frame path never writes into one that is still held.
    provider_->set_image(send_img);
    emit callQmlRefreshImg();
}
