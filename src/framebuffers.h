#pragma once

#include <QImage>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// The frame path's working planes, kept between frames and resized only
// when the frame size changes. Every stage writes its whole plane each frame.
struct FramePlanes
{
    std::vector<uint8_t> grey;
    std::vector<uint8_t> contrast;
    std::vector<uint8_t> stretched;
    std::vector<uint8_t> palette; // RGB888
    std::vector<uint8_t> isotherm; // RGB888, for pictures whose rows are padded

    void resize(size_t pixels);
    void clear();
};

// Pictures handed from the frame path to the display, kept for reuse. A
// kept picture is reused only once nobody else holds it any more (the
// display, the page, a snapshot's thumbnail): each frame still gets pixels
// of its own that live as long as their last holder, but the steady stream
// no longer maps and faults in fresh pages for every frame.
class PicturePool
{
public:
    // A picture of that size and format held by the caller alone, so that
    // writing into bits() copies nothing; its pixels are left over from an
    // earlier frame. A new one when every kept picture is still held.
    QImage take(int width, int height, QImage::Format format);
    // Keeps a reference to a filled picture for reuse after its holders let go.
    void keep(const QImage& image);
    void clear();

private:
    static constexpr int kKept = 4;
    std::array<QImage, kKept> kept_;
    int next_ = 0; // the entry replaced when none is free
};
