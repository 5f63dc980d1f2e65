#pragma once

#include "fusiontypes.h"
#include "image.h"
#include "temperature.h"

#include <cstdint>

namespace fusion {

class Fusion;
class RectifiedMap;

// Manual fine alignment of the VL picture against the IR picture: a 2 x 3
// affine (turn and move) through which the VL map is resampled, and the last
// picture pair, kept so that it can be fused again after every adjustment.
class FusionAdjuster
{
public:
    FusionAdjuster(int vl_rows, int vl_cols, int ir_rows, int ir_cols, RectifiedMap* vl_map,
        RectifiedMap* ir_map, const fusion_affine_t& affine);
    FusionAdjuster(const FusionAdjuster&) = delete;
    FusionAdjuster& operator=(const FusionAdjuster&) = delete;
    ~FusionAdjuster();

    // Remembers the mode, copies both pictures, goes to the minimum
    // disparity and fuses; returns the affine's angle in degrees.
    float run(Fusion* mode, const uint8_t* vl, const uint8_t* ir, fusion_pixel_t* out);
    // Turns the affine to the absolute angle about the resampled map's centre.
    void rotate(float degrees, fusion_pixel_t* out);
    // Moves the affine by (-dx, +dy) in map coordinates.
    void translate(float dx, float dy, fusion_pixel_t* out);
    // Recentres the translation along the baseline and resamples the VL map.
    const float* affine_values();

    // The mode rotate and translate fuse with is gone (it was replaced).
    void forget_mode() { mode_ = nullptr; }

    const fusion_affine_t& affine() const { return affine_; }
    // Angle of the affine, in radians.
    double angle() const;
    // The affine differs from the one the context was made with.
    bool changed() const { return changed_; }

private:
    void compose(const float m[6]);
    void fuse_again(fusion_pixel_t* out);

    int vl_rows_;
    int vl_cols_;
    int ir_rows_;
    int ir_cols_;
    c_buffer<uint8_t> vl_copy_;
    c_buffer<uint8_t> ir_copy_;
    RectifiedMap* vl_map_;
    RectifiedMap* ir_map_;
    Image<3> vl_;
    Image<1> ir_;
    Temperature temperature_; // 0x8000 everywhere, never remapped
    Fusion* mode_ = nullptr; // not owned
    fusion_affine_t affine_;
    bool changed_ = false;
    bool has_pictures_ = false;
};

} // namespace fusion
