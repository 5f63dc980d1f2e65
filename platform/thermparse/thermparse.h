#pragma once
// The frame library: splits a raw camera frame into its halves and converts
// temperature planes from Y16 to Y14. Linked at build time.

#include <cstdint>

extern "C" {

// A raw frame holds the picture (image_size bytes, YUYV) followed by the
// temperature plane (temp_size bytes, Y16). Either output may be null when
// its size is 0. 0, or -1 for a null pointer where bytes are to be copied.
int raw_data_cut(const uint8_t* raw, uint32_t image_size, uint32_t temp_size, uint8_t* image, uint8_t* temp);

// out[i] = in[i] / 4 for `pixels` values; in and out may be the same plane.
int y16_to_y14(const uint16_t* in, uint32_t pixels, uint16_t* out);

} // extern "C"
