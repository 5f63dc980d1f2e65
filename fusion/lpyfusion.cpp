#include "lpyfusion.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace fusion {

void LPYFusion::set_param(uint8_t selector, int value)
{
    if (selector == static_cast<uint8_t>(fusion_param_e::Gain)) {
        gain_ = value;
    }
}

void LPYFusion::fuse(
    const Image<3>& vl, const Image<1>& ir, const Temperature& temperature, fusion_pixel_t* out) const
{
    const fusion_palette_t palette = palette_copy();
    const Sources s = sources(vl, ir, temperature);
    if (!s.ir_mask || s.pixels == 0) {
        fill_black(out, s.pixels);
        return;
    }
    const int rows = vl.rows();
    const int cols = vl.cols();

    // The IR colour of every pixel.
    const uint8_t* grey = ir.data();
    const uint16_t* temp = s.temperature;
    cv::Mat colour(rows, cols, CV_16SC3);
    colour.forEach<cv::Vec3s>([&](cv::Vec3s& px, const int* pos) {
        const int i = pos[0] * cols + pos[1];
        uint8_t c[3] = {};
        pseudo_color_pixel(palette, grey[i], temp, i, c);
        px = cv::Vec3s(c[0], c[1], c[2]);
    });

    // The colour plus the gain times the VL detail; the detail is the same
    // in all three channels, so it changes brightness, not hue.
    cv::Mat detailed;
    if (s.vl_mask) {
        cv::Mat vl_grey = cv::Mat(rows, cols, CV_8UC3, const_cast<uint8_t*>(vl.data())).clone();
        cv::cvtColor(vl_grey, vl_grey, cv::COLOR_RGB2GRAY);
        cv::cvtColor(vl_grey, vl_grey, cv::COLOR_GRAY2BGR);
        vl_grey.convertTo(vl_grey, CV_16SC3);
        cv::Mat low_pass;
        if (rows >= 2 && cols >= 2) {
            cv::Mat down;
            cv::pyrDown(vl_grey, down, cv::Size(cols / 2, rows / 2), cv::BORDER_DEFAULT);
            // pyrUp leaves the extra column of an odd width unwritten, so go
            // up to the even width and repeat the last column.
            cv::pyrUp(down, low_pass, cv::Size(2 * (cols / 2), rows), cv::BORDER_DEFAULT);
            if (low_pass.cols < cols) {
                cv::copyMakeBorder(low_pass, low_pass, 0, 0, 0, cols - low_pass.cols, cv::BORDER_REPLICATE);
            }
        } else {
            // A single row or column has no coarser level: no detail.
            low_pass = vl_grey;
        }
        const double k = gain_;
        detailed = k * vl_grey - k * low_pass;
        detailed = detailed + colour;
    }

    const auto* c = colour.ptr<cv::Vec3s>();
    const auto* v = detailed.empty() ? nullptr : detailed.ptr<cv::Vec3s>();
    const auto byte = [](short x) { return static_cast<uint8_t>(std::min<int>(std::max<int>(x, 0), 255)); };
    for (int i = 0; i < s.pixels; ++i) {
        if (!s.ir_mask[i]) {
            out[i] = kFusionBlack;
        } else if (v && s.vl_mask[i]) {
            out[i] = fusion_pixel_t { byte(v[i][0]), byte(v[i][1]), byte(v[i][2]), 255 };
        } else {
            out[i] = fusion_pixel_t { byte(c[i][0]), byte(c[i][1]), byte(c[i][2]), 255 };
        }
    }
}

} // namespace fusion
