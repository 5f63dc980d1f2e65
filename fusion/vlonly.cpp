/*
 * Copies each visible-light RGB pixel to the output with alpha 255 where the visible mask is 1 and
 * writes black elsewhere; with no mask at all, every pixel is black.
 */
#include "vlonly.h"

namespace fusion {

void VLOnly::fuse(
    const Image<3>& vl, const Image<1>& ir, const Temperature& temperature, fusion_pixel_t* out) const
{
    const Sources s = sources(vl, ir, temperature);
    if (!s.vl_mask) {
        fill_black(out, s.pixels);
        return;
    }
    const uint8_t* rgb = vl.data();
    for (int i = 0; i < s.pixels; ++i) {
        out[i] = s.vl_mask[i] ? fusion_pixel_t { rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2], 255 }
                              : kFusionBlack;
    }
}

} // namespace fusion
