/*
 * Colours a visible-light picture by its infrared grey: the lightness comes from the visible-light
 * grey, and the hue and saturation come from how far each infrared grey lies from a reference
 * grey. hue_fusion first finds the most frequent infrared grey. It blends that grey with the
 * previous reference by the smoothing weight and writes the result back into the mutable
 * reference_, so each fuse call shifts the reference used by the next. Per pixel, ramp turns the
 * normalised deviation into hue and saturation, and hsl_to_rgb turns them into an opaque pixel.
 */
#include "huefusion.h"

#include <opencv2/core.hpp>

#include <algorithm>

namespace fusion {

HueFusion::HueFusion(int reference, uint8_t smoothing)
    : reference_(reference)
    , smoothing_(smoothing)
{
}

void HueFusion::fuse(
    const Image<3>& vl, const Image<1>& ir, const Temperature& temperature, fusion_pixel_t* out) const
{
    hue_fusion(*this, vl, ir, temperature, out);
}

// With threshold 0.9, |x| up to 0.9 keeps a fixed hue and grows the saturation: x = 0.5 gives hue
// 60 and saturation int(0.5 * 255 / 0.9) = 141. Beyond 0.9 the saturation is full and the hue
// slides: x from 0.9 to 1 goes from 60 to 0, and x from -0.9 to -1 goes from 180 to 240. x = 0
// takes the third branch, with saturation 0.
void HueFusion::ramp(float x, int& hue, int& saturation) const
{
    const float a = threshold_;
    const Entry* e = entries_;
    if (x > a) {
        hue = int(((x - a) * e[2].hue + (1 - x) * e[0].hue) / (1 - a));
        saturation = 255;
    } else if (x > 0) {
        hue = e[0].hue;
        saturation = int(x * e[0].saturation / a);
    } else if (x > -a) {
        hue = e[1].hue;
        saturation = int(-x * e[1].saturation / a);
    } else {
        hue = int(((-a - x) * e[3].hue + (x + 1) * e[1].hue) / (1 - a));
        saturation = 255;
    }
}

void hsl_to_rgb(int hue, int saturation, int lightness, uint8_t rgb[3])
{
    // Clamping keeps hue / 60 within 0..5; the default case covers 300..359.
    hue = std::min(std::max(hue, 0), 359);
    const int L = lightness;
    // Example: L = 200, saturation 255 gives chroma (55 * 255) >> 7 = 109, low 200 - 55 = 145 and
    // high 200 + 54 = 254.
    const int chroma = ((L < 128 ? L : 255 - L) * saturation) >> 7;
    const int low = L - (chroma + 1) / 2;
    const int high = L + chroma / 2;
    int r = 0;
    int g = 0;
    int b = 0;
    switch (hue / 60) {
    case 0:
        r = high, g = low + hue * chroma / 60, b = low;
        break;
    case 1:
        r = low + chroma * (120 - hue) / 60, g = high, b = low;
        break;
    case 2:
        r = low, g = high, b = low + chroma * (hue - 120) / 60;
        break;
    case 3:
        r = low, g = low + (240 - hue) * chroma / 60, b = high;
        break;
    case 4:
        r = low + chroma * (hue - 240) / 60, g = low, b = high;
        break;
    default:
        r = high, g = low, b = low + (360 - hue) * chroma / 60;
        break;
    }
    rgb[0] = uint8_t(r);
    rgb[1] = uint8_t(g);
    rgb[2] = uint8_t(b);
}

void hue_fusion(const HueFusion& mode, const Image<3>& vl, const Image<1>& ir, const Temperature& temperature,
    fusion_pixel_t* out)
{
    const int rows = vl.rows();
    const int cols = vl.cols();
    if (rows == 0 || cols == 0) {
        return;
    }
    // The most frequent IR grey, the smallest among equals.
    int histogram[256] = {};
    const uint8_t* grey = ir.data();
    for (int i = 0; i < ir.size(); ++i) {
        ++histogram[grey[i]];
    }
    int most = 0;
    // The strict > keeps the first, smallest grey among equal counts.
    for (int g = 1; g < 256; ++g) {
        if (histogram[g] > histogram[most]) {
            most = g;
        }
    }
    const int a = mode.smoothing_;
    if (mode.reference_ >= 0) {
        // Example: mode 100, reference 200, smoothing 64 gives (100 * 192 + 200 * 64) >> 8 = 125.
        // Smoothing 0 keeps the mode, and a negative reference takes it unblended.
        most = (most * (256 - a) + mode.reference_ * a) >> 8;
    }
    mode.reference_ = most;
    const int d = most;

    const auto s = mode.sources(vl, ir, temperature);
    const uint8_t* rgb = vl.data();
    cv::Mat pixels(rows, cols, CV_8UC4, out);
    pixels.forEach<cv::Vec4b>([&](cv::Vec4b& px, const int* pos) {
        const int i = pos[0] * cols + pos[1];
        // A missing or zero VL mask gives opaque black.
        if (!s.vl_mask || !s.vl_mask[i]) {
            px = cv::Vec4b(0, 0, 0, 255);
            return;
        }
        const int y = grey_of(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]);
        // Maps grey 0..255 into lightness 64..191, so saturated hues are never lost in black or
        // white.
        const int lightness = (y + 128) >> 1;
        int hue = 0;
        int saturation = 0;
        const bool outside = mode.temperature_window_enabled() && s.temperature
            && (s.temperature[i] < mode.temperature_window_low()
                || s.temperature[i] > mode.temperature_window_high());
        // Pixels outside the IR mask or the temperature window keep saturation 0, which is plain
        // grey at the VL lightness.
        if (s.ir_mask && s.ir_mask[i] && !outside) {
            const int e = grey[i] - d;
            // Positive deviations divide by 256 - d and negative ones by d + 1, so x stays inside
            // (-1, 1). Example: d = 100 and grey 228 give 128 / 156 ≈ 0.82.
            const float x = e > 0 ? float(e) / float(256 - d) : float(e) / float(d + 1);
            mode.ramp(x, hue, saturation);
        }
        uint8_t c[3];
        hsl_to_rgb(hue, saturation, lightness, c);
        px = cv::Vec4b(c[0], c[1], c[2], 255);
    });
}

} // namespace fusion
