#pragma once

#include "fusion.h"

#include <cstdint>

namespace fusion {

// Hue fusion: the VL picture's lightness, with hue and saturation taken from
// how far each IR grey lies from the most frequent one (the reference grey,
// smoothed from picture to picture).
class HueFusion : public Fusion
{
public:
    // reference < 0: none yet, the first picture's mode becomes it.
    explicit HueFusion(int reference = -1, uint8_t smoothing = 0);

    void fuse(const Image<3>& vl, const Image<1>& ir, const Temperature& temperature,
        fusion_pixel_t* out) const override;
    std::string palette_name() const override { return std::string(); }
    void set_palette(const std::string&) override { }

    int reference() const { return reference_; }

    // The ramp from x in [-1, 1] to hue (degrees) and saturation.
    void ramp(float x, int& hue, int& saturation) const;

private:
    friend void hue_fusion(
        const HueFusion&, const Image<3>&, const Image<1>&, const Temperature&, fusion_pixel_t*);
    struct Entry
    {
        uint16_t hue;
        uint16_t saturation;
    };
    mutable int reference_;
    uint8_t smoothing_;
    float threshold_ = 0.9f;
    Entry entries_[4] = { { 60, 255 }, { 180, 255 }, { 0, 255 }, { 240, 255 } };
};

// HSL (hue 0 to 359, saturation and lightness 0 to 255) to red, green, blue.
void hsl_to_rgb(int hue, int saturation, int lightness, uint8_t rgb[3]);

void hue_fusion(const HueFusion& mode, const Image<3>& vl, const Image<1>& ir, const Temperature& temperature,
    fusion_pixel_t* out);

} // namespace fusion
