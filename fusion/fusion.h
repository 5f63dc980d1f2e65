#pragma once

#include "fusiontypes.h"
#include "image.h"
#include "temperature.h"

#include <cstdint>
#include <memory>
#include <string>

namespace fusion {

// A fusion mode: turns the VL picture, the IR picture and the temperature
// plane, all remapped onto the output grid with their masks, into output
// pixels. The output grid is the VL raster's; the IR picture counts as a
// source only where it lies on that same grid (and, with the temperature
// window on, the temperature plane as well).
class Fusion
{
public:
    Fusion() = default;
    Fusion(const Fusion&) = delete;
    Fusion& operator=(const Fusion&) = delete;
    virtual ~Fusion() = default;

    // Writes vl.rows() x vl.cols() pixels, row-major.
    virtual void fuse(const Image<3>& vl, const Image<1>& ir, const Temperature& temperature,
        fusion_pixel_t* out) const = 0;
    virtual std::string palette_name() const = 0;
    virtual void set_palette(const std::string& name) = 0;
    // selector is a fusion_param_e; modes without that parameter ignore it.
    virtual void set_param(uint8_t selector, int value);

    // Outside the window [low, high] (raw temperature units, inclusive) the
    // IR picture shows in grey instead of the palette.
    void enable_temperature_window(bool enabled) { window_enabled_ = enabled; }
    void set_temperature_window(uint16_t low, uint16_t high)
    {
        window_low_ = low;
        window_high_ = high;
    }
    bool temperature_window_enabled() const { return window_enabled_; }
    uint16_t temperature_window_low() const { return window_low_; }
    uint16_t temperature_window_high() const { return window_high_; }

protected:
    // The masks fuse works with: null where a picture gives no source at all;
    // the temperature plane is null where it is not on the output grid (only
    // the window reads it, and then the IR mask is null too).
    struct Sources
    {
        int pixels = 0;
        const uint8_t* vl_mask = nullptr;
        const uint8_t* ir_mask = nullptr;
        const uint16_t* temperature = nullptr;
    };
    Sources sources(const Image<3>& vl, const Image<1>& ir, const Temperature& temperature) const;
    static void fill_black(fusion_pixel_t* out, int pixels);

    bool window_enabled_ = false;
    uint16_t window_low_ = 0;
    uint16_t window_high_ = 0xFFFF;
};

// A new mode with its defaults for a fusion_mode_e number; null for any
// other number.
std::unique_ptr<Fusion> make_fusion_mode(int mode);

} // namespace fusion
