#include "color_bar.h"

#include "chainwarn.h"

#include <array>
#include <cmath>
#include <cstring>

namespace {

int checked_pixel_count(int width, int height)
{
    if (width <= 0 || height <= 0) {
        return 0;
    }
    const long long n = static_cast<long long>(width) * height;
    return n > 0x7FFFFFFF ? 0 : static_cast<int>(n);
}

} // namespace

void ColorBar::init(int width, int height)
{
    width_ = width;
    height_ = height;
    pixel_count_ = checked_pixel_count(width, height);
}

uint16_t ColorBar::to_raw(double celsius)
{
    const double raw = std::round((celsius + 273.15) * 16.0);
    if (!(raw >= 0.0)) {
        return 0;
    }
    return raw > 65535.0 ? 0xFFFF : static_cast<uint16_t>(raw);
}

void ColorBar::set_span(double low, double high)
{
    span_low_ = to_raw(low);
    span_high_ = to_raw(high);
}

bool ColorBar::image_colorbar(const uint16_t* temp, const uint8_t* src, uint8_t* dst)
{
    return image_colorbar(temp, static_cast<size_t>(pixel_count_), src, dst);
}

bool ColorBar::image_colorbar(const uint16_t* temp, size_t temp_count, const uint8_t* src, uint8_t* dst)
{
    if (!temp || !src || !dst) {
        CHAIN_WARN("the point parameter cannot be nullptr!", "ColorBar::image_colorbar");
        return false;
    }
    const size_t n = static_cast<size_t>(pixel_count_);
    if (!enabled_) {
        std::memcpy(dst, src, n);
        return true;
    }
    if (temp_count < n) {
        CHAIN_WARN("the temperature plane is smaller than the picture!", "ColorBar::image_colorbar");
        std::memcpy(dst, src, n);
        return false;
    }
    if (!search_image_limit(temp, src)) {
        std::memset(dst, 0, n);
        CHAIN_WARN("search image limit failed!", "ColorBar::image_colorbar");
        return false;
    }
    if (!stretch_frame(src, dst)) {
        CHAIN_WARN("stretch frame failed!", "ColorBar::image_colorbar");
        std::memcpy(dst, src, n);
        return false;
    }
    return true;
}

bool ColorBar::search_image_limit(const uint16_t* temp, const uint8_t* src)
{
    if (!temp || !src) {
        CHAIN_WARN("the point parameter cannot be nullptr!", "ColorBar::search_image_limit");
        return false;
    }
    // Two independent searches in one pass, each keeping the first pixel of
    // its extreme; each stops once it has met its own span bound exactly.
    const int n = pixel_count_;
    const uint16_t low = span_low_;
    const uint16_t high = span_high_;
    uint16_t low_best = 0xFFFF;
    uint16_t high_best = 0;
    int low_index = -1;
    int high_index = -1;
    bool low_done = false;
    bool high_done = false;
    for (int i = 0; i < n && !(low_done && high_done); ++i) {
        const uint16_t t = temp[i];
        if (!low_done && t >= low && t < low_best) {
            low_best = t;
            low_index = i;
            low_done = t == low;
        }
        if (!high_done && t <= high && t > high_best) {
            high_best = t;
            high_index = i;
            high_done = t == high;
        }
    }
    if (low_index < 0 || high_index < 0 || high_best <= low_best) {
        CHAIN_WARN("the range of color bar is out of the range of temp data!", "ColorBar::search_image_limit");
        return false;
    }
    const uint8_t a = src[low_index];
    const uint8_t b = src[high_index];
    span_max_ = a > b ? a : b;
    span_min_ = a > b ? b : a;
    return true;
}

bool ColorBar::stretch_frame(const uint8_t* src, uint8_t* dst)
{
    if (!src || !dst) {
        CHAIN_WARN("the point parameter cannot be nullptr!", "ColorBar::stretch_frame");
        return false;
    }
    if (span_min_ > span_max_) {
        CHAIN_WARN("image_span min is largger than image_span max!", "ColorBar::stretch_frame");
        return false;
    }
    // A span of one grey value is widened by one above it. The bounds are
    // worked in int: for a span at 255 the upper bound is 256 (the stored
    // 8-bit bound stays 255), so the whole plane becomes 0 instead of the
    // bound wrapping to 0 and the division going negative.
    const int lo = span_min_;
    int hi = span_max_;
    if (hi == lo) {
        hi = lo + 1;
        if (hi <= 255) {
            span_max_ = static_cast<uint8_t>(hi);
        }
    }
    std::array<uint8_t, 256> lut {};
    for (int y = 0; y < 256; ++y) {
        lut[y] = static_cast<uint8_t>(y > hi ? 255 : y < lo ? 0 : (y - lo) * 255 / (hi - lo));
    }
    const int n = pixel_count_;
    for (int i = 0; i < n; ++i) {
        dst[i] = lut[src[i]];
    }
    return true;
}
