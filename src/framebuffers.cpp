/*
 * Recycles display pictures and sizes the frame path's planes. take hands out a kept picture only
 * when the pool holds its sole reference, and otherwise allocates. keep fills an empty slot, or
 * overwrites the slots in turn through next_. clear drops every picture and restarts that
 * rotation.
 */
#include "framebuffers.h"

#include <utility>

QImage PicturePool::take(int width, int height, QImage::Format format)
{
    for (QImage& image : kept_) {
        // isDetached means no other QImage shares these pixels, so the caller can write into them
        // without a copy.
        if (!image.isNull() && image.isDetached() && image.width() == width && image.height() == height
            && image.format() == format) {
            // Moved out, the caller is its only holder.
            return std::exchange(image, QImage());
        }
    }
    return QImage(width, height, format);
}

void PicturePool::keep(const QImage& image)
{
    if (image.isNull()) {
        return;
    }
    // Slots emptied by take or clear are filled first.
    for (QImage& kept : kept_) {
        if (kept.isNull()) {
            kept = image;
            return;
        }
    }
    // All entries are held elsewhere or of an old size: the oldest makes way.
    kept_[next_] = image;
    // With kKept at 4, the slot to overwrite cycles 0, 1, 2, 3 and back to 0.
    next_ = (next_ + 1) % kKept;
}

void PicturePool::clear()
{
    for (QImage& image : kept_) {
        image = QImage();
    }
    next_ = 0;
}

void FramePlanes::resize(size_t pixels)
{
    grey.resize(pixels);
    contrast.resize(pixels);
    stretched.resize(pixels);
    // Palette holds three bytes per pixel.
    palette.resize(3 * pixels);
}

void FramePlanes::clear()
{
    for (std::vector<uint8_t>* plane : { &grey, &contrast, &stretched, &palette, &isotherm }) {
        plane->clear();
        plane->shrink_to_fit();
    }
}
