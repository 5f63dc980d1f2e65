/*
 * Shows the IR picture alone: IR-valid pixels take their palette colour, or their own grey outside
 * the temperature window, and all others are opaque black.
 */
#include "ironly.h"

namespace fusion {

void IROnly::fuse(
    const Image<3>& vl, const Image<1>& ir, const Temperature& temperature, fusion_pixel_t* out) const
{
    const fusion_palette_t palette = palette_copy();
    const Sources s = sources(vl, ir, temperature);
    // Without an IR mask no pixel is IR-valid, so the whole output is black.
    if (!s.ir_mask) {
        fill_black(out, s.pixels);
        return;
    }
    const uint8_t* grey = ir.data();
    const uint16_t* temp = s.temperature;
    for (int i = 0; i < s.pixels; ++i) {
        if (!s.ir_mask[i]) {
            out[i] = kFusionBlack;
            continue;
        }
        uint8_t c[3] = {};
        pseudo_color_pixel(palette, grey[i], temp, i, c);
        out[i] = fusion_pixel_t { c[0], c[1], c[2], 255 };
    }
}

} // namespace fusion
