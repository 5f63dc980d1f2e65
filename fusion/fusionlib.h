#pragma once

// The fusion library's plain-function front end. It works on one
// process-wide context, made by fusion_init and destroyed by fusion_release;
// everything but fusion_init, fusion_release, fusion_add_palette,
// fusion_min_disparity, fusion_max_disparity, fusion_version and
// fusion_check_calibration needs a context and does nothing without one.
// Pictures are tightly packed, row-major, top row first; sizes in pixels.

#include "fusiontypes.h"

#include <cstdint>

// Builds a new context for these sizes and this calibration, then retires
// the old one. Fills the distance table (entry 0 the maximum distance,
// entry i the distance of disparity fusion_min_disparity() + i) and returns
// its length.
int fusion_init(int vl_rows, int vl_cols, int ir_rows, int ir_cols, int out_rows, int out_cols,
    const cali_result_t* calibration, const fusion_affine_t* affine, float min_distance, float max_distance,
    float* distance_table, int table_capacity);
void fusion_release();

// Registers and fuses one pair: VL 3 bytes a pixel (red first), IR 1 byte a
// pixel, the temperature plane on the IR grid; writes out_rows x out_cols
// pixels. A null temperature plane counts as a plane of zeros.
void fusion_process(const uint8_t* vl, const uint8_t* ir, const uint16_t* temperature, fusion_pixel_t* out);

// A new mode with its defaults (fusion_mode_e); any other number keeps the
// current mode and its settings.
void fusion_set_mode(int mode);
void fusion_set_weight(int weight);
void fusion_set_gain(int gain);
void fusion_set_palette(const char* name);
// Clamps to the disparity range the distance table reaches, shifts the VL
// map; the distance it stands for.
double fusion_set_disparity(int disparity);
void fusion_enable_temperature_window(bool enable);
void fusion_set_temperature_window(uint16_t low, uint16_t high);
void fusion_add_palette(const char* name, const uint8_t* palette768);

const float* fusion_adjust_affine();
float fusion_adjust_run(const uint8_t* vl, const uint8_t* ir, fusion_pixel_t* out);
void fusion_adjust_rotate(float degrees, fusion_pixel_t* out);
void fusion_adjust_translate(float dx, float dy, fusion_pixel_t* out);

int fusion_min_disparity();
int fusion_max_disparity();
// "3.0" and its terminating zero.
void fusion_version(char* buffer);

// Why a calibration cannot register pictures of these sizes; the checks come
// before fusion_init, which trusts its calibration.
enum class fusion_calibration_e : int {
    Usable = 0,
    NotFinite, // a value is not a finite number
    BadFocalLength, // a focal length of 0 or less
    BadPictureSize, // a calibration picture size of 0 or less
    NoBaseline, // a translation of length 0
    NotARotation, // R is not a rotation
    NoCommonArea, // the two pictures share no area
    DisparityTooLarge, // a disparity the table reaches exceeds kFusionMaxDisparity
};
// The largest disparity (pixels) the extended VL map is built for: it bounds
// the memory a rectification keeps. A table of table_capacity entries reaches
// the disparities from the minimum to the minimum + table_capacity - 1 (or
// the maximum, when that is smaller); only those must fit.
constexpr int kFusionMaxDisparity = 512;
fusion_calibration_e fusion_check_calibration(const cali_result_t* calibration, int vl_rows, int vl_cols,
    int ir_rows, int ir_cols, int out_rows, int out_cols, float min_distance, float max_distance,
    int table_capacity);
// A short text for a check's result, for log lines.
const char* fusion_calibration_text(fusion_calibration_e result);
