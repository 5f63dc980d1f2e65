/*
 * Applies the isotherm to an RGB888 palette picture. init fixes the pixel count from the frame
 * size, and set_span turns Celsius bounds into raw values through ColorBar. isotherm_color then
 * writes each pixel either its palette colour, when its temperature lies within the span, or its
 * grey value in all three channels. On x86 builds whose CPU has SSSE3 at run time, the vector
 * routine does sixteen pixels a step and the scalar loop finishes the rest; both use the same
 * inclusive bounds. init must come before isotherm_color, because with a pixel count of 0 nothing
 * is written.
 */
#include "isothermcolor.h"

#include "color_bar.h"
#include "logger.h"

#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <tmmintrin.h>

namespace {

// Sixteen pixels a step: the outside mask and the grey are spread to RGB
// triplets with byte shuffles and blended with the palette colours.
// Returns the number of pixels done.
__attribute__((target("ssse3"))) int isotherm_ssse3(const uint16_t* temp, const uint8_t* grey,
    const uint8_t* palette, uint8_t* dst, int n, uint16_t low, uint16_t high)
{
    // XOR with 0x8000 maps unsigned order onto signed order: 0 becomes -32768 and 0xFFFF becomes
    // 32767. The signed 16-bit compares below therefore rank raw temperatures correctly.
    const __m128i bias = _mm_set1_epi16(static_cast<short>(0x8000));
    const __m128i low_v = _mm_set1_epi16(static_cast<short>(low ^ 0x8000));
    const __m128i high_v = _mm_set1_epi16(static_cast<short>(high ^ 0x8000));
    // Each table repeats pixel indices three times. Together the three tables cover 48 bytes,
    // which is sixteen RGB triplets, so pixel 5 and pixel 10 straddle two tables.
    const __m128i spread0 = _mm_setr_epi8(0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5);
    const __m128i spread1 = _mm_setr_epi8(5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10);
    const __m128i spread2 = _mm_setr_epi8(10, 11, 11, 11, 12, 12, 12, 13, 13, 13, 14, 14, 14, 15, 15, 15);
    int i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m128i t0 = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(temp + i)), bias);
        const __m128i t1
            = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(temp + i + 8)), bias);
        const __m128i out0 = _mm_or_si128(_mm_cmplt_epi16(t0, low_v), _mm_cmpgt_epi16(t0, high_v));
        const __m128i out1 = _mm_or_si128(_mm_cmplt_epi16(t1, low_v), _mm_cmpgt_epi16(t1, high_v));
        // Signed saturation turns each -1 mask word into an 0xFF byte and each 0 into 0. This
        // leaves one mask byte per pixel for all sixteen pixels.
        const __m128i outside = _mm_packs_epi16(out0, out1);
        const __m128i g = _mm_loadu_si128(reinterpret_cast<const __m128i*>(grey + i));
        const __m128i* p = reinterpret_cast<const __m128i*>(palette + 3 * static_cast<size_t>(i));
        __m128i* d = reinterpret_cast<__m128i*>(dst + 3 * static_cast<size_t>(i));
        const __m128i spreads[3] = { spread0, spread1, spread2 };
        for (int k = 0; k < 3; ++k) {
            const __m128i mask = _mm_shuffle_epi8(outside, spreads[k]);
            const __m128i grey3 = _mm_shuffle_epi8(g, spreads[k]);
            const __m128i colour = _mm_loadu_si128(p + k);
            _mm_storeu_si128(d + k, _mm_or_si128(_mm_and_si128(mask, grey3), _mm_andnot_si128(mask, colour)));
        }
    }
    // The return value is the largest multiple of 16 not above n. For n = 100 it returns 96, and
    // the scalar loop does the last 4 pixels.
    return i;
}

} // namespace
#endif

void IsothermColor::init(int width, int height)
{
    width_ = width;
    height_ = height;
    const long long n = width > 0 && height > 0 ? static_cast<long long>(width) * height : 0;
    // A non-positive size, or a product above 2^31 - 1, gives a pixel count of 0, so
    // isotherm_color later writes nothing.
    pixel_count_ = n > 0x7FFFFFFF ? 0 : static_cast<int>(n);
}

void IsothermColor::set_span(double low, double high)
{
    span_low_ = ColorBar::to_raw(low);
    span_high_ = ColorBar::to_raw(high);
}

bool IsothermColor::isotherm_color(
    const uint16_t* temp, const uint8_t* grey, const uint8_t* palette, uint8_t* dst)
{
    return isotherm_color(temp, static_cast<size_t>(pixel_count_), grey, palette, dst);
}

bool IsothermColor::isotherm_color(
    const uint16_t* temp, size_t temp_count, const uint8_t* grey, const uint8_t* palette, uint8_t* dst)
{
    if (!temp || !grey || !palette || !dst) {
        TLOG_WHERE(image, warn, "the point parameter cannot be nullptr!", "IsothermColor::isotherm_color");
        return false;
    }
    const int n = pixel_count_;
    if (!enabled_) {
        // When the isotherm is disabled, dst is the palette picture unchanged, n * 3 bytes.
        std::memcpy(dst, palette, static_cast<size_t>(n) * 3);
        return true;
    }
    if (temp_count < static_cast<size_t>(n)) {
        TLOG_WHERE(image, warn, "the temperature plane is smaller than the picture!",
            "IsothermColor::isotherm_color");
        std::memcpy(dst, palette, static_cast<size_t>(n) * 3);
        return false;
    }
    // One pass: inside the span (bounds included) the palette colour,
    // outside it the pixel's grey in all three channels.
    const uint16_t low = span_low_;
    const uint16_t high = span_high_;
    int i = 0;
#if defined(__x86_64__) || defined(__i386__)
    // The CPU is queried once per process; the static keeps the answer for later calls.
    static const bool has_ssse3 = __builtin_cpu_supports("ssse3");
    if (has_ssse3) {
        i = isotherm_ssse3(temp, grey, palette, dst, n, low, high);
    }
#endif
    for (; i < n; ++i) {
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
