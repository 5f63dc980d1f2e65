#pragma once

#include "fusion.h"
#include "palettecache.h"

#include <string>

namespace fusion {

// The modes that colour the IR picture with a named palette of the cache;
// a new one starts with "YP0100".
class PseudoColorFusion : public Fusion
{
public:
    PseudoColorFusion();

    std::string palette_name() const override { return palette_name_; }
    // An unknown name keeps the current palette.
    void set_palette(const std::string& name) override;

protected:
    // A copy of the current palette, all black when the cache lacks it.
    fusion_palette_t palette_copy() const;

    // The IR colour of grey g at temperature t: the palette entry inside the
    // temperature window (or with the window off), else the grey itself.
    // `temp` is the plane of the sources, null when the window is off and the
    // plane lies on another grid.
    void pseudo_color_pixel(
        const fusion_palette_t& palette, uint8_t g, const uint16_t* temp, int i, uint8_t* rgb) const
    {
        if (!window_enabled_ || temp == nullptr || (temp[i] >= window_low_ && temp[i] <= window_high_)) {
            rgb[0] = palette[3 * g];
            rgb[1] = palette[3 * g + 1];
            rgb[2] = palette[3 * g + 2];
        } else {
            rgb[0] = g;
            rgb[1] = g;
            rgb[2] = g;
        }
    }

    std::string palette_name_;

private:
    void init_palette_name();
};

} // namespace fusion
