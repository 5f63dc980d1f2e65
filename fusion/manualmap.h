#pragma once

#include "fusiontypes.h"
#include "map.h"

#include <cstdint>

namespace fusion {

// Source radii (pixels) of the radial lens correction and the output radii
// they belong to, entry by entry; both rise strictly from 0.
extern const float kLensSourceRadius[101];
extern const float kLensOutputRadius[101];

// A map set up by hand instead of from a stereo calibration: a quarter
// turn, a crop and a scale onto the output, optionally followed by the
// radial lens correction; a map that is the affine alone can afterwards be
// turned, flipped, moved and zoomed.
class ManualMap : public Map
{
public:
    // quarter_turns: 1, 2 or 3 quarter turns of the source, anything else
    // none; crop_x and crop_y are cut off the turned source, half a side.
    ManualMap(int rows, int cols, int source_rows, int source_cols, bool affine_only, uint8_t quarter_turns,
        uint16_t crop_x, uint16_t crop_y);

    // affine = affine x N: N acts on the output coordinates first.
    void compose(const float n[6]);
    // Every entry from the affine, the mask and the fixed-point form; only
    // for a map that is the affine alone.
    void recompute();

    void rotate(float degrees);
    void flip_horizontal();
    void flip_vertical();
    void shift_x(float v);
    void shift_y(float v);
    void zoom(float z);

    const fusion_affine_t& affine() const { return affine_; }
    bool affine_only() const { return affine_only_; }

private:
    void adjust(const float n[6]);
    void radial_pass(double width, double height);

    fusion_affine_t affine_ { 1, 0, 0, 0, 1, 0 };
    bool affine_only_;
};

} // namespace fusion
