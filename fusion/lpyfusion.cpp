#include "lpyfusion.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstdint>

namespace fusion {

namespace {

// The planes of the detail filter, kept per thread between calls: a
// re-render at the same size reuses their memory instead of allocating
// (and faulting in) some 3 MB of fresh pages every time.
struct DetailPlanes
{
    cv::Mat grey;
    cv::Mat down;
    cv::Mat low;
};
thread_local DetailPlanes planes;

inline uint8_t clamp_byte(int64_t x)
{
    return static_cast<uint8_t>(std::min<int64_t>(std::max<int64_t>(x, 0), 255));
}

} // namespace

void LPYFusion::set_param(uint8_t selector, int value)
{
    if (selector == static_cast<uint8_t>(fusion_param_e::Gain)) {
        gain_ = value;
    }
}

// The VL grey is the same in all three channels, and so are its pyramid
// levels: the filter runs once on one 8-bit plane. Its levels are rounded
// averages of values 0..255, so they stay 0..255 and equal what 16-bit
// planes would hold. The gain times the detail is added to the IR colour in
// 64-bit integers and clamped once: where the 16-bit sums would saturate,
// the clamp to 0..255 gives the same byte.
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

    // G, the VL grey by OpenCV's luma rule, and U, its one-level low-pass.
    const uint8_t* g_plane = nullptr;
    const cv::Mat* low = nullptr;
    if (s.vl_mask) {
        const cv::Mat rgb(rows, cols, CV_8UC3, const_cast<uint8_t*>(vl.data()));
        cv::cvtColor(rgb, planes.grey, cv::COLOR_RGB2GRAY);
        g_plane = planes.grey.ptr<uint8_t>();
        if (rows >= 2 && cols >= 2) {
            cv::pyrDown(planes.grey, planes.down, cv::Size(cols / 2, rows / 2), cv::BORDER_DEFAULT);
            // pyrUp leaves the extra column of an odd width unwritten, so it
            // goes up to the even width and the last column stands for it.
            cv::pyrUp(planes.down, planes.low, cv::Size(2 * (cols / 2), rows), cv::BORDER_DEFAULT);
            low = &planes.low;
        }
        // A single row or column has no coarser level: U = G, no detail.
    }

    const uint8_t* grey = ir.data();
    const uint16_t* temp = s.temperature;
    const int64_t k = gain_;
    for (int r = 0; r < rows; ++r) {
        const int row = r * cols;
        const uint8_t* ir_mask = s.ir_mask + row;
        const uint8_t* vl_mask = s.vl_mask ? s.vl_mask + row : nullptr;
        const uint8_t* g = g_plane ? g_plane + row : nullptr;
        const uint8_t* u = low ? low->ptr<uint8_t>(r) : g;
        const int last_low = low ? low->cols - 1 : cols - 1;
        fusion_pixel_t* o = out + row;
        for (int c = 0; c < cols; ++c) {
            if (!ir_mask[c]) {
                o[c] = kFusionBlack;
                continue;
            }
            uint8_t rgb[3];
            pseudo_color_pixel(palette, grey[row + c], temp, row + c, rgb);
            if (vl_mask && vl_mask[c]) {
                const int64_t detail = k * (int(g[c]) - int(u[std::min(c, last_low)]));
                o[c] = fusion_pixel_t { clamp_byte(detail + rgb[0]), clamp_byte(detail + rgb[1]),
                    clamp_byte(detail + rgb[2]), 255 };
            } else {
                o[c] = fusion_pixel_t { rgb[0], rgb[1], rgb[2], 255 };
            }
        }
    }
}

} // namespace fusion
