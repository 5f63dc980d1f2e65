#include "isothermcolor.h"

#include "chainwarn.h"
#include "color_bar.h"

#include <cstring>

void IsothermColor::init(int width, int height)
{
    width_ = width;
    height_ = height;
    const long long n = width > 0 && height > 0 ? static_cast<long long>(width) * height : 0;
    pixel_count_ = n > 0x7FFFFFFF ? 0 : static_cast<int>(n);
}

void IsothermColor::set_span(double low, double high)
{
    span_low_ = ColorBar::to_raw(low);
    span_high_ = ColorBar::to_raw(high);
}

bool IsothermColor::isotherm_color(const uint16_t* temp, const uint8_t* grey, const uint8_t* palette, uint8_t* dst)
{
    return isotherm_color(temp, static_cast<size_t>(pixel_count_), grey, palette, dst);
}

bool IsothermColor::isotherm_color(const uint16_t* temp, size_t temp_count, const uint8_t* grey,
                                   const uint8_t* palette, uint8_t* dst)
{
    if (!temp || !grey || !palette || !dst) {
        CHAIN_WARN("the point parameter cannot be nullptr!", "IsothermColor::isotherm_color");
        return false;
    }
    const int n = pixel_count_;
    if (!enabled_) {
        std::memcpy(dst, palette, static_cast<size_t>(n) * 3);
        return true;
    }
    if (temp_count < static_cast<size_t>(n)) {
        CHAIN_WARN("the temperature plane is smaller than the picture!", "IsothermColor::isotherm_color");
        std::memcpy(dst, palette, static_cast<size_t>(n) * 3);
        return false;
    }
    // One pass: inside the span (bounds included) the palette colour,
    // outside it the pixel's grey in all three channels.
    const uint16_t low = span_low_;
    const uint16_t high = span_high_;
    for (int i = 0; i < n; ++i) {
        const uint16_t t = temp[i];
        const bool outside = (t < low) | (t > high);
        const uint8_t g = grey[i];
        const uint8_t* p = palette + 3 * i;
        uint8_t* d = dst + 3 * i;
        d[0] = outside ? g : p[0];
        d[1] = outside ? g : p[1];
        d[2] = outside ? g : p[2];
    }
    return true;
}
