/*
 * Turns raw camera frames into 8-bit grey and RGB planes and adjusts them. The contrast, sharpness
 * and brightness steps each read a stored strength from 0 to 255, where 128 leaves the picture
 * unchanged, and write width x height bytes. Contrast and sharpening have integer SSE2 paths that
 * give exactly the results of the double formulas on whole blocks of pixels; scalar code finishes
 * the rest. The processor also holds the frame size and rate, passes each Y14 frame to the gain
 * and over-exposure guards, relays their signals, and offers small file, version and palette
 * helpers.
 */
#include "image_processor.h"

#include "logger.h"
#include "lut8.h"

#include <QDebug>
#include <QFile>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace {

// Logs the refusal as an error; callers still return false themselves.
void refuse(const char* text)
{
    TLOG(image, error, "%s", text);
}

// Width x height as a byte count; 0 when either is not positive.
size_t plane_size(int width, int height)
{
    if (width <= 0 || height <= 0) {
        return 0;
    }
    return static_cast<size_t>(width) * static_cast<size_t>(height);
}

// Saturates an int to one grey byte: -5 gives 0 and 300 gives 255.
uint8_t clamp_byte(int v)
{
    return static_cast<uint8_t>(v <= 0 ? 0 : v > 255 ? 255 : v);
}

// The contrast mapping for k = c / 128 (0 < c <= 255), sixteen pixels a
// step: v = floor(y c / 128) + 128 - c, saturated to 0..255. y c fits in 16
// unsigned bits. Returns how many leading pixels are done.
size_t contrast_exact(const uint8_t* src, uint8_t* dst, size_t n, int c)
{
    // Without SSE2, i stays 0, so the lookup table in contrast maps every pixel.
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i gain = _mm_set1_epi16(static_cast<short>(c));
    // 128 - c may be negative, down to -127 for c = 255. The sum stays within signed 16 bits, and
    // the saturating pack turns a negative value into 0. Example: c = 64 and y = 200 give 200 * 64
    // / 128 = 100, plus 64, which is 164.
    const __m128i offset = _mm_set1_epi16(static_cast<short>(128 - c));
    for (; i + 16 <= n; i += 16) {
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        // Bytes are widened to 16 bits. y c is at most 255 * 255 = 65025, so the logical shift by
        // 7 gives floor(y c / 128).
        const __m128i lo = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(y, zero), gain), 7);
        const __m128i hi = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(y, zero), gain), 7);
        const __m128i v = _mm_packus_epi16(_mm_add_epi16(lo, offset), _mm_add_epi16(hi, offset));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), v);
    }
#else
    (void)src;
    (void)dst;
    (void)n;
    (void)c;
#endif
    return i;
}

// One inner row of the sharpening step for k = m / 128 (0 <= m < 128):
// v = floor((128 y + m L) / 128) with L = 4y minus the four neighbours,
// saturated to 0..255 (floor and truncation agree once negatives become 0).
// Returns the first column left for the caller's scalar loop.
size_t sharpen_row_exact(
    const uint8_t* up, const uint8_t* mid, const uint8_t* down, uint8_t* out, size_t w, int m)
{
    // Column 0 and the last column are left to the caller.
    size_t x = 1;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i weight = _mm_set1_epi16(static_cast<short>(m));
    auto half = [&](__m128i y, __m128i neighbours) {
        const __m128i laplace = _mm_sub_epi16(_mm_slli_epi16(y, 2), neighbours);
        const __m128i lo = _mm_mullo_epi16(laplace, weight);
        // mullo and mulhi give the low and high halves of the signed product L m, which are
        // interleaved below into 32-bit lanes. L lies in -1020 to 1020, so it fits in 16 bits.
        const __m128i hi = _mm_mulhi_epi16(laplace, weight);
        const __m128i y32_lo = _mm_slli_epi32(_mm_unpacklo_epi16(y, zero), 7);
        const __m128i y32_hi = _mm_slli_epi32(_mm_unpackhi_epi16(y, zero), 7);
        // Adding 128 y and shifting right arithmetically by 7 is the floor division. packs and
        // then the outer packus saturate the result to 0 to 255.
        const __m128i v_lo = _mm_srai_epi32(_mm_add_epi32(_mm_unpacklo_epi16(lo, hi), y32_lo), 7);
        const __m128i v_hi = _mm_srai_epi32(_mm_add_epi32(_mm_unpackhi_epi16(lo, hi), y32_hi), 7);
        return _mm_packs_epi32(v_lo, v_hi);
    };
    // x + 17 <= w keeps the right-neighbour load, which reaches mid + x + 16, inside the row,
    // because the block's last column, x + 15, must stay short of column w - 1.
    for (; x + 17 <= w; x += 16) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mid + x));
        const __m128i l = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mid + x - 1));
        const __m128i r = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mid + x + 1));
        const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(up + x));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(down + x));
        const __m128i n_lo
            = _mm_add_epi16(_mm_add_epi16(_mm_unpacklo_epi8(l, zero), _mm_unpacklo_epi8(r, zero)),
                _mm_add_epi16(_mm_unpacklo_epi8(u, zero), _mm_unpacklo_epi8(d, zero)));
        const __m128i n_hi
            = _mm_add_epi16(_mm_add_epi16(_mm_unpackhi_epi8(l, zero), _mm_unpackhi_epi8(r, zero)),
                _mm_add_epi16(_mm_unpackhi_epi8(u, zero), _mm_unpackhi_epi8(d, zero)));
        const __m128i v = _mm_packus_epi16(
            half(_mm_unpacklo_epi8(c, zero), n_lo), half(_mm_unpackhi_epi8(c, zero), n_hi));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), v);
    }
#endif
    // The scalar tail uses the same integer formula for the columns the block loop left and stops
    // before the last column.
    for (; x + 1 < w; ++x) {
        const int y = mid[x];
        const int laplace = 4 * y - (up[x] + down[x] + mid[x - 1] + mid[x + 1]);
        const int v = (128 * y + m * laplace) >> 7;
        out[x] = clamp_byte(v);
    }
    return x;
}

} // namespace

// The guards' close-shutter, flat-field and gain-switch requests are relayed unchanged as this
// object's own signals.
ImageProcessor::ImageProcessor()
{
    connect(&gain_guard_, &AutoSwitchGain::sig_switch_gain, this, &ImageProcessor::sig_switch_gain);
    connect(
        &exposure_guard_, &AvoidOverExposure::sig_close_shutter, this, &ImageProcessor::sig_close_shutter);
    connect(&exposure_guard_, &AvoidOverExposure::sig_ffc, this, &ImageProcessor::sig_ffc);
}

// Keeps byte 2i of each two-byte pixel, which is the Y byte of YUYV, so src must hold 2 * count
// bytes.
bool ImageProcessor::yuyv2y8(const uint8_t* src, int count, uint8_t* dst)
{
    if (!src || !dst) {
        refuse("ImageProcessor::yuyv2y8 data is NULL");
        return false;
    }
    if (count <= 0) {
        refuse("ImageProcessor::yuyv2y8 pixel number is 0");
        return false;
    }
    for (int i = 0; i < count; ++i) {
        dst[i] = src[2 * i];
    }
    return true;
}

// Keeps only the first byte of each 16-bit pixel (byte 2i) and drops the second.
bool ImageProcessor::y16_to_y8(const uint8_t* src, int count, uint8_t* dst)
{
    if (!src || !dst) {
        refuse("ImageProcessor::y16_to_y8 data is NULL");
        return false;
    }
    if (count <= 0) {
        refuse("ImageProcessor::y16_to_y8 pixel number is 0");
        return false;
    }
    for (int i = 0; i < count; ++i) {
        dst[i] = src[2 * i];
    }
    return true;
}

bool ImageProcessor::y16_to_y14(const uint16_t* src, int count, uint16_t* dst)
{
    if (!src || !dst) {
        refuse("ImageProcessor::y16_to_y14 data is NULL");
        return false;
    }
    if (count <= 0) {
        refuse("ImageProcessor::y16_to_y14 pixel number is 0");
        return false;
    }
    for (int i = 0; i < count; ++i) {
        // Drops the two lowest bits, so 16-bit values become 14-bit: 0xFFFF gives 0x3FFF.
        dst[i] = static_cast<uint16_t>(src[i] >> 2);
    }
    return true;
}

bool ImageProcessor::contrast(const uint8_t* src, uint8_t* dst, int width, int height) const
{
    const size_t n = plane_size(width, height);
    if (!src || !dst || n == 0) {
        refuse("contrast paramter error");
        return false;
    }
    const int c = std::clamp(contrast_, 0, 255);
    double k = c / 128.0;
    // Contrast 0 would flatten every pixel to 128, so k is raised to 0.1 instead. Only the table
    // path runs then, because c stays 0.
    if (k == 0.0) {
        k = 0.1;
    }
    // c = 128 gives k = 1 exactly, and the plane is copied.
    if (k == 1.0) {
        std::memcpy(dst, src, n);
        return true;
    }
    size_t done = 0;
    if (c > 0) {
        // k = c / 128 is exact, so (y - 128) k + 128 truncated is
        // floor(y c / 128) + 128 - c wherever it is not negative, and a
        // negative value becomes 0 either way.
        done = contrast_exact(src, dst, n, c);
    }
    // The mapping depends on the grey value alone: worked once per value.
    std::array<uint8_t, 256> lut {};
    for (int y = 0; y < 256; ++y) {
        const double v = (y - 128) * k + 128;
        lut[y] = clamp_byte(static_cast<int>(v));
    }
    // The table finishes the pixels the block path did not reach: the whole plane without SSE2 or
    // when c = 0.
    apply_lut8(lut.data(), src + done, dst + done, n - done);
    return true;
}

bool ImageProcessor::sharpness(const uint8_t* src, uint8_t* dst, int width, int height) const
{
    const size_t n = plane_size(width, height);
    if (!src || !dst || n == 0) {
        refuse("sharpness paramter error");
        return false;
    }
    const int s = sharpness_;
    double k = 0.0;
    // Strengths 128 to 255 sharpen with k = (s - 128) / 128, which stays below 0.9922. Strengths 0
    // to 127 soften with a negative k, down to -0.3 at s = 0.
    if (s >= 128) {
        k = (std::min(s, 255) - 128) / 128.0;
    } else {
        k = (std::max(s, 0) - 128) / 128.0 * 0.3;
    }
    // A k of 0 (strength 128), or a frame with no inner pixel, is copied unchanged.
    if (k == 0.0 || width < 3 || height < 3) {
        std::memcpy(dst, src, n);
        return true;
    }
    const size_t w = static_cast<size_t>(width);
    // First and last rows keep the source; inner rows keep their first and
    // last column and take the unsharp step in between:
    // v = (S - y) * k + y with S = 5y minus the four direct neighbours.
    std::memcpy(dst, src, w);
    std::memcpy(dst + (static_cast<size_t>(height) - 1) * w, src + (static_cast<size_t>(height) - 1) * w, w);
    // Sharpening strengths give k = m / 128: the double sum is exact, so the
    // same truncated value comes from integers, sixteen pixels at a time.
    const int m = s >= 128 ? std::min(s, 255) - 128 : -1;
    for (int row = 1; row + 1 < height; ++row) {
        const uint8_t* up = src + (static_cast<size_t>(row) - 1) * w;
        const uint8_t* mid = up + w;
        const uint8_t* down = mid + w;
        uint8_t* out = dst + static_cast<size_t>(row) * w;
        out[0] = mid[0];
        // A width of at least 3 makes column w - 1 distinct from column 0 and leaves at least one
        // inner column.
        out[w - 1] = mid[w - 1];
        size_t x = 1;
        if (m >= 0) {
            x = sharpen_row_exact(up, mid, down, out, w, m);
        }
        // Continues where the exact row stopped, or starts at column 1 when softening.
        for (; x + 1 < w; ++x) {
            const int y = mid[x];
            const int laplace = 4 * y - (up[x] + down[x] + mid[x - 1] + mid[x + 1]);
            const double v = static_cast<double>(laplace) * k + static_cast<double>(y);
            out[x] = clamp_byte(static_cast<int>(v));
        }
    }
    return true;
}

bool ImageProcessor::brightness(const uint8_t* src, uint8_t* dst, int width, int height) const
{
    const size_t n = plane_size(width, height);
    if (!src || !dst || n == 0) {
        refuse("brightness paramter error");
        return false;
    }
    // Brightness 0 is treated as 1, so the offset spans -127 to 127, and 128 leaves pixels
    // unchanged. Example: 160 adds 32, so grey 240 becomes 255.
    const int b = std::max(std::min(brightness_, 255), 1);
    const int offset = b - 128;
    for (size_t i = 0; i < n; ++i) {
        dst[i] = clamp_byte(src[i] + offset);
    }
    return true;
}

bool ImageProcessor::set_contrast(unsigned int value)
{
    // Values above 255 are refused, and the stored strength keeps its previous value.
    if (value > 255) {
        refuse("contrast value out of range");
        return false;
    }
    contrast_ = static_cast<int>(value);
    return true;
}

bool ImageProcessor::set_sharpness(unsigned int value)
{
    if (value > 255) {
        refuse("sharpness value out of range");
        return false;
    }
    sharpness_ = static_cast<int>(value);
    return true;
}

bool ImageProcessor::set_brightness(unsigned int value)
{
    if (value > 255) {
        refuse("brightness value out of range");
        return false;
    }
    brightness_ = static_cast<int>(value);
    return true;
}

bool ImageProcessor::set_size(int width, int height)
{
    // Only zero is refused. The size also re-initialises the isotherm and is passed to a guard
    // when that guard is switched on.
    if (width == 0 || height == 0) {
        refuse("invalid parameter value!");
        return false;
    }
    width_ = width;
    height_ = height;
    isotherm_.init(width, height);
    return true;
}

bool ImageProcessor::set_fps(int fps)
{
    // Only zero is refused. The rate is passed to a guard when that guard is switched on.
    if (fps == 0) {
        refuse("invalid parameter value!");
        return false;
    }
    fps_ = fps;
    return true;
}

void ImageProcessor::set_mapper_source_size(int width, int height)
{
    mapper_.set_source_size(width, height);
}

// Clears the size and rate and resets both guards. The mapper, the picture strengths and the
// palette code keep their values.
void ImageProcessor::reset()
{
    width_ = 0;
    height_ = 0;
    fps_ = 0;
    gain_guard_.reset();
    exposure_guard_.reset();
}

// True only when exactly n bytes were read. A shorter file fails, although the bytes read so far
// are already in buffer.
bool ImageProcessor::read_file(const QString& path, void* buffer, qint64 n)
{
    if (!buffer || n < 0) {
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    return file.read(static_cast<char*>(buffer), n) == n;
}

bool ImageProcessor::write_file(const QString& path, const void* buffer, qint64 n)
{
    if (!buffer || n < 0) {
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    // Succeeds only when all n bytes are written and the flush succeeds; the file closes when it
    // leaves scope.
    return file.write(static_cast<const char*>(buffer), n) == n && file.flush();
}

bool ImageProcessor::version_string(const void* record, QString& out)
{
    if (!record) {
        return false;
    }
    const uint8_t* v = static_cast<const uint8_t*>(record);
    out = QStringLiteral("%1.%2.%3.%4").arg(v[0]).arg(v[1]).arg(v[2]).arg(v[3]);
    return true;
}

bool ImageProcessor::yuyv_to_rgb(const uint8_t* src, int count, uint8_t* dst)
{
    if (!src || !dst || count <= 0) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        // Each pair of pixels shares four bytes, Y0 U Y1 V. For pixel 3, group = 4, so Y is byte
        // 6, U is byte 5 and V is byte 7.
        const int group = (i / 2) * 4;
        const int y = src[2 * i];
        const int u = src[group + 1] - 128;
        // A last odd pixel has no V byte of its own: its colour stays neutral.
        const int v = (group + 3 < 2 * count) ? src[group + 3] - 128 : 0;
        // R, G and B are computed from Y, with U and V centred on 128, and each is saturated to a
        // byte.
        dst[3 * i] = clamp_byte(static_cast<int>(y + 1.14 * v));
        dst[3 * i + 1] = clamp_byte(static_cast<int>(y - 0.394 * u - 0.581 * v));
        dst[3 * i + 2] = clamp_byte(static_cast<int>(y + 2.032 * u));
    }
    return true;
}

bool ImageProcessor::y16_to_grey_rgb(const uint16_t* src, int count, uint8_t* dst)
{
    if (!src || !dst || count <= 0) {
        return false;
    }
    // Stretches the plane's own minimum-to-maximum range over 0 to 255. Example: low 1000 and high
    // 2000 map the value 1500 to floor(127.5) = 127.
    const auto bounds = std::minmax_element(src, src + count);
    const int low = *bounds.first;
    const int high = *bounds.second;
    for (int i = 0; i < count; ++i) {
        // A flat plane has no range to stretch: it is shown black.
        const uint8_t g = high == low
            ? 0
            : static_cast<uint8_t>(std::floor(static_cast<double>(src[i] - low) / (high - low) * 255.0));
        dst[3 * i] = dst[3 * i + 1] = dst[3 * i + 2] = g;
    }
    return true;
}

bool ImageProcessor::bgra_to_rgb(const uint8_t* src, int count, uint8_t* dst)
{
    if (!src || !dst || count <= 0) {
        return false;
    }
    // BGRA to RGB: blue and red swap places, and alpha is dropped.
    for (int i = 0; i < count; ++i) {
        dst[3 * i] = src[4 * i + 2];
        dst[3 * i + 1] = src[4 * i + 1];
        dst[3 * i + 2] = src[4 * i];
    }
    return true;
}

bool ImageProcessor::rgba_to_rgb(const uint8_t* src, int count, uint8_t* dst)
{
    if (!src || !dst || count <= 0) {
        return false;
    }
    // The first three bytes of each RGBA pixel are already R, G and B.
    for (int i = 0; i < count; ++i) {
        std::memcpy(dst + 3 * i, src + 4 * i, 3);
    }
    return true;
}

int ImageProcessor::nearest_index(const float* table, int count, float value)
{
    // The table must be sorted in descending order; an empty or missing table gives -1.
    if (!table || count <= 0) {
        return -1;
    }
    // Binary search over a descending table: lo ends at the first entry
    // below the value, hi = lo - 1 is the last entry above it.
    int lo = 0;
    int hi = count - 1;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        if (table[mid] == value) {
            return mid;
        }
        if (table[mid] > value) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    // A value below every entry returns the last entry; a value above every entry (hi < 0) returns
    // the first.
    if (lo >= count) {
        return hi;
    }
    if (hi < 0) {
        return lo;
    }
    // Between two entries the nearer one wins, and a tie goes to lo. Example: table 40, 30, 20, 10
    // with value 25 ends with lo = 2 and hi = 1; both entries are 5 away, so 2 is returned.
    return std::fabs(table[lo] - value) <= std::fabs(table[hi] - value) ? lo : hi;
}

bool ImageProcessor::set_dual_palette(int id)
{
    // An empty code from code_of means the id is refused, and the previous code stays.
    const QString code = PaletteSelector::code_of(id);
    if (code.isEmpty()) {
        TLOG(image, error, "WRONG DUAL PALETTE! %d", id);
        return false;
    }
    fusion_palette_code_ = code;
    return true;
}

void ImageProcessor::set_temperature_window(uint16_t low, uint16_t high)
{
    // Stored as given; the order of low and high is not checked here.
    window_low_ = low;
    window_high_ = high;
}

bool ImageProcessor::enable_auto_switch_gain(bool enable, const auto_switch_gain_params_t& params)
{
    // Switching on first pushes the current size, rate and params, in that order, and stops at the
    // first refusal. Switching off skips them and only calls set_enable.
    if (enable
        && (!gain_guard_.set_resolution(width_, height_) || !gain_guard_.set_fps(fps_)
            || !gain_guard_.set_params(params))) {
        return false;
    }
    return gain_guard_.set_enable(enable);
}

bool ImageProcessor::enable_avoid_over_exposure(bool enable, const avoid_over_exposure_params_t& params)
{
    // Follows the same sequence as for the gain guard.
    if (enable
        && (!exposure_guard_.set_resolution(width_, height_) || !exposure_guard_.set_fps(fps_)
            || !exposure_guard_.set_params(params))) {
        return false;
    }
    return exposure_guard_.set_enable(enable);
}

bool ImageProcessor::on_frame(const uint16_t* y14)
{
    // Each frame goes to the gain guard first, then to the exposure guard. Their results are
    // ignored, and true is always returned.
    gain_guard_.on_frame(y14);
    exposure_guard_.on_frame(y14);
    return true;
}
