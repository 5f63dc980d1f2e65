#include "color_bar.h"

#include "logger.h"
#include "lut8.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The first index holding value, -1 when none.
long first_index_of(const uint16_t* temp, size_t n, uint16_t value)
{
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi16(static_cast<short>(value));
    for (; i + 8 <= n; i += 8) {
        const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(temp + i));
        const int hits = _mm_movemask_epi8(_mm_cmpeq_epi16(t, wanted));
        if (hits != 0) {
            return static_cast<long>(i) + __builtin_ctz(static_cast<unsigned>(hits)) / 2;
        }
    }
#endif
    for (; i < n; ++i) {
        if (temp[i] == value) {
            return static_cast<long>(i);
        }
    }
    return -1;
}

// The smallest value at or above low and the largest at or below high;
// 0xFFFF and 0 stand for none (and so never count themselves).
void span_extremes(
    const uint16_t* temp, size_t n, uint16_t low, uint16_t high, uint16_t& low_best, uint16_t& high_best)
{
    size_t i = 0;
    uint16_t lb = 0xFFFF;
    uint16_t hb = 0;
#if defined(__SSE2__)
    // Unsigned values are biased into the signed range, where SSE2 has
    // 16-bit compares, minimum and maximum.
    const __m128i bias = _mm_set1_epi16(static_cast<short>(0x8000));
    const __m128i low_v = _mm_set1_epi16(static_cast<short>(low ^ 0x8000));
    const __m128i high_v = _mm_set1_epi16(static_cast<short>(high ^ 0x8000));
    const __m128i none_low = _mm_set1_epi16(0x7FFF);
    const __m128i none_high = bias;
    __m128i lb_v = none_low;
    __m128i hb_v = none_high;
    for (; i + 8 <= n; i += 8) {
        const __m128i t = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(temp + i)), bias);
        const __m128i below = _mm_cmplt_epi16(t, low_v);
        const __m128i above = _mm_cmpgt_epi16(t, high_v);
        lb_v = _mm_min_epi16(lb_v, _mm_or_si128(_mm_andnot_si128(below, t), _mm_and_si128(below, none_low)));
        hb_v = _mm_max_epi16(hb_v, _mm_or_si128(_mm_andnot_si128(above, t), _mm_and_si128(above, none_high)));
    }
    alignas(16) int16_t lanes_low[8];
    alignas(16) int16_t lanes_high[8];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes_low), lb_v);
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes_high), hb_v);
    for (int k = 0; k < 8; ++k) {
        const uint16_t l = static_cast<uint16_t>(lanes_low[k] ^ 0x8000);
        const uint16_t h = static_cast<uint16_t>(lanes_high[k] ^ 0x8000);
        lb = l < lb ? l : lb;
        hb = h > hb ? h : hb;
    }
#endif
    for (; i < n; ++i) {
        const uint16_t t = temp[i];
        if (t >= low && t < lb) {
            lb = t;
        }
        if (t <= high && t > hb) {
            hb = t;
        }
    }
    low_best = lb;
    high_best = hb;
}

} // namespace

void ColorBar::init(int width, int height)
{
    width_ = width;
    height_ = height;
    pixel_count_ = checked_pixel_count(width, height);
    failure_logged_ = false;
}

void ColorBar::set_enable(bool enable)
{
    if (enable != enabled_) {
        failure_logged_ = false;
    }
    enabled_ = enable;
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
    const uint16_t raw_low = to_raw(low);
    const uint16_t raw_high = to_raw(high);
    if (raw_low != span_low_ || raw_high != span_high_) {
        failure_logged_ = false;
    }
    span_low_ = raw_low;
    span_high_ = raw_high;
}

bool ColorBar::image_colorbar(const uint16_t* temp, const uint8_t* src, uint8_t* dst)
{
    return image_colorbar(temp, static_cast<size_t>(pixel_count_), src, dst);
}

bool ColorBar::image_colorbar(const uint16_t* temp, size_t temp_count, const uint8_t* src, uint8_t* dst)
{
    if (!temp || !src || !dst) {
        TLOG_WHERE(image, warn, "the point parameter cannot be nullptr!", "ColorBar::image_colorbar");
        return false;
    }
    const size_t n = static_cast<size_t>(pixel_count_);
    if (!enabled_) {
        std::memcpy(dst, src, n);
        return true;
    }
    if (temp_count < n) {
        if (!failure_logged_) {
            TLOG_WHERE(image, warn, "the temperature plane is smaller than the picture!",
                "ColorBar::image_colorbar");
            failure_logged_ = true;
        }
        std::memcpy(dst, src, n);
        return false;
    }
    if (!search_image_limit(temp, src)) {
        std::memset(dst, 0, n);
        if (!failure_logged_) {
            TLOG_WHERE(image, warn, "search image limit failed!", "ColorBar::image_colorbar");
            failure_logged_ = true;
        }
        return false;
    }
    if (!stretch_frame(src, dst)) {
        TLOG_WHERE(image, warn, "stretch frame failed!", "ColorBar::image_colorbar");
        std::memcpy(dst, src, n);
        return false;
    }
    return true;
}

bool ColorBar::search_image_limit(const uint16_t* temp, const uint8_t* src)
{
    if (!temp || !src) {
        TLOG_WHERE(image, warn, "the point parameter cannot be nullptr!", "ColorBar::search_image_limit");
        return false;
    }
    // The coolest pixel at or above span low (0xFFFF never counts) and the
    // hottest at or below span high (0 never counts), each the first that
    // holds its value. The extremes come from one branch-free pass; the
    // first pixel holding each is then looked up. A pixel exactly at a span
    // bound is that search's extreme, so stopping there changes nothing.
    const size_t n = static_cast<size_t>(pixel_count_);
    const uint16_t low = span_low_;
    const uint16_t high = span_high_;
    uint16_t low_best = 0xFFFF;
    uint16_t high_best = 0;
    span_extremes(temp, n, low, high, low_best, high_best);
    const long low_index = low_best == 0xFFFF ? -1 : first_index_of(temp, n, low_best);
    const long high_index = high_best == 0 ? -1 : first_index_of(temp, n, high_best);
    if (low_index < 0 || high_index < 0 || high_best <= low_best) {
        if (!failure_logged_) {
            TLOG_WHERE(image, warn, "the range of color bar is out of the range of temp data!",
                "ColorBar::search_image_limit");
        }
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
        TLOG_WHERE(image, warn, "the point parameter cannot be nullptr!", "ColorBar::stretch_frame");
        return false;
    }
    if (span_min_ > span_max_) {
        TLOG_WHERE(image, warn, "image_span min is largger than image_span max!", "ColorBar::stretch_frame");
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
    apply_lut8(lut.data(), src, dst, static_cast<size_t>(pixel_count_));
    return true;
}
