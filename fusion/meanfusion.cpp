/*
 * Mixes the VL grey and the IR colour per pixel: black where neither is valid, the grey or the
 * colour where only one is, and a weighted mean where both are.
 */
#include "meanfusion.h"

#include <algorithm>

namespace fusion {

void MeanFusion::set_param(uint8_t selector, int value)
{
    if (selector == static_cast<uint8_t>(fusion_param_e::Weight)) {
        // Example: 300 becomes 256 (VL grey alone) and -5 becomes 0 (IR colour alone).
        weight_ = std::min(std::max(value, 0), 256);
    }
}

void MeanFusion::fuse(
    const Image<3>& vl, const Image<1>& ir, const Temperature& temperature, fusion_pixel_t* out) const
{
    const fusion_palette_t palette = palette_copy();
    const Sources s = sources(vl, ir, temperature);
    const uint8_t* rgb = vl.data();
    // IR greys are read only when there is an IR mask.
    const uint8_t* grey = s.ir_mask ? ir.data() : nullptr;
    const uint16_t* temp = s.temperature;
    const int w = weight_;
    for (int i = 0; i < s.pixels; ++i) {
        const bool has_vl = s.vl_mask && s.vl_mask[i];
        const bool has_ir = s.ir_mask && s.ir_mask[i];
        if (!has_vl && !has_ir) {
            out[i] = kFusionBlack;
            continue;
        }
        const int y = has_vl ? grey_of(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]) : 0;
        if (!has_ir) {
            out[i] = fusion_pixel_t { uint8_t(y), uint8_t(y), uint8_t(y), 255 };
            continue;
        }
        uint8_t c[3] = {};
        pseudo_color_pixel(palette, grey[i], temp, i, c);
        if (has_vl) {
            for (uint8_t& x : c) {
                // Example: grey 200, colour byte 100 and weight 128 give (25600 + 12800) >> 8 =
                // 150.
                x = static_cast<uint8_t>((y * w + x * (256 - w)) >> 8);
            }
        }
        out[i] = fusion_pixel_t { c[0], c[1], c[2], 255 };
    }
}

} // namespace fusion
