#pragma once

// The rules that turn a shape into the pixels it measures. Every set is
// clipped to a frame of width x height pixels, so its pixels always index
// inside that frame's temperature plane; a shape wholly outside has none.

#include "temperature_types.h"

namespace temperature_namespace {

// One pixel per column of a flat line, or per row of a steep one; the end
// with the larger x (flat) or larger y (steep) is left out.
pixel_set_t line_pixels(const temp_line_t& line, uint16_t width, uint16_t height);

// Column by column from the smaller corner; the right column and bottom row
// are left out.
pixel_set_t rect_pixels(const temp_rect_t& rect, uint16_t width, uint16_t height);

// A filled disc, row by row; column 0 and row 0 of the frame never belong.
pixel_set_t arc_pixels(const temp_arc_t& arc, uint16_t width, uint16_t height);

// The single pixel of a point, or none when it lies outside the frame.
pixel_set_t point_pixels(const QPoint& point, uint16_t width, uint16_t height);

} // namespace temperature_namespace
