#pragma once

// Scene detectors over a Y14 temperature plane (one unsigned 16-bit value a
// pixel, sixteenths of a kelvin). Both are deterministic: the same plane and
// parameters always give the same answer. Status 0 is success; on a failure
// status the result is left untouched.

#include <cstdint>

extern "C" {

struct thermproc_res_t
{
    uint16_t width;
    uint16_t height;
};
static_assert(sizeof(thermproc_res_t) == 4, "resolution is two 16-bit values");

enum thermproc_status_e {
    THERMPROC_OK = 0,
    THERMPROC_ERR_PARAM = -1,
};

// Detector parameters of the gain switch, in this order:
//   [0] value A: percentage of pixels (1..100) that must be hotter than
//       temperature A for the scene to count as too hot for high gain;
//   [1] temperature A in raw units;
//   [2] value B: percentage of pixels (1..100); the scene counts as cool
//       enough for high gain when fewer than this share is hotter than
//       temperature B;
//   [3] temperature B in raw units.
// Result 1: too hot (a switch to low gain is advised); 2: cool enough (a
// switch to high gain is advised); 0: neither. The hot test wins when both
// hold.
int gain_switch_detect(const uint16_t* y14, thermproc_res_t res, const int* params, uint8_t* result);

// Result 1 when more than `ratio` (0..1) of the pixels are at or above
// `threshold` (raw units), else 0.
int overexposure_detect(
    const uint16_t* y14, thermproc_res_t res, int threshold, float ratio, uint8_t* result);
}
