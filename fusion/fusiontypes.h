#pragma once

#include <cstddef>
#include <cstdint>

// The records the fusion library shares with its caller.

// A 2 x 3 affine, row-major: (x, y) goes to (a x + b y + tx, c x + d y + ty).
struct fusion_affine_t
{
    float a;
    float b;
    float tx;
    float c;
    float d;
    float ty;
};
static_assert(sizeof(fusion_affine_t) == 24, "six floats without padding");
static_assert(offsetof(fusion_affine_t, a) == 0, "a first");
static_assert(offsetof(fusion_affine_t, tx) == 8, "tx third");
static_assert(offsetof(fusion_affine_t, c) == 12, "second row after tx");
static_assert(offsetof(fusion_affine_t, ty) == 20, "ty last");

// One output pixel: red, green, blue, alpha in memory, so that read as a
// little-endian 32-bit word it is 0xAABBGGRR. Alpha is always 255.
struct fusion_pixel_t
{
    uint8_t red;
    uint8_t green;
    uint8_t blue;
    uint8_t alpha;
};
static_assert(sizeof(fusion_pixel_t) == 4, "one 32-bit pixel");
static_assert(offsetof(fusion_pixel_t, red) == 0, "red first in memory");
static_assert(offsetof(fusion_pixel_t, green) == 1, "green second");
static_assert(offsetof(fusion_pixel_t, blue) == 2, "blue third");
static_assert(offsetof(fusion_pixel_t, alpha) == 3, "alpha in the top byte");

// Shown where the chosen mode has no valid source.
constexpr fusion_pixel_t kFusionBlack { 0, 0, 0, 255 };

// Mode numbers as the caller passes them; scoped so that they never meet
// the mode classes of the same names.
enum class fusion_mode_e : int { VLOnly = 0, IROnly = 1, MeanFusion = 2, LPYFusion = 3 };

// Selectors of Fusion::set_param.
enum class fusion_param_e : uint8_t { Weight = 0, Gain = 1 };

// The stereo calibration of the camera pair: 24 little-endian doubles.
// R turns VL camera coordinates into IR camera coordinates and T is the
// translation from VL to IR (X seen by VL lies at R X + T for IR), in the
// unit of the distances the caller works with. The last twelve describe
// each camera at the picture size it was calibrated with.
struct cali_result_t
{
    double R[9]; // row-major
    double T[3];
    double vl_focal; // pixels, both axes
    double ir_focal;
    double vl_k1; // first radial coefficient, normalised coordinates
    double ir_k1;
    double vl_cx; // principal point, pixel centres at whole numbers
    double vl_cy;
    double ir_cx;
    double ir_cy;
    double vl_width; // picture size of the calibration
    double vl_height;
    double ir_width;
    double ir_height;
};
static_assert(sizeof(cali_result_t) == 192, "24 doubles without padding");
static_assert(offsetof(cali_result_t, T) == 72, "T after the nine of R");
static_assert(offsetof(cali_result_t, vl_focal) == 96, "index 12");
static_assert(offsetof(cali_result_t, vl_cx) == 128, "index 16");
static_assert(offsetof(cali_result_t, ir_width) == 176, "index 22");
