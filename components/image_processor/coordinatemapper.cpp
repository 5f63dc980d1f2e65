/*
 * Keeps the source and target picture sizes and their ratios, recomputed on every size change.
 * Positions are converted in either direction by multiplying or dividing by those ratios and
 * rounding half away from zero. Either size may be set first; until the source has a non-zero
 * size, both scales are 1.
 */
#include "coordinatemapper.h"

#include <cmath>

void CoordinateMapper::set_source_size(int width, int height)
{
    source_width_ = width;
    source_height_ = height;
    update_scales();
}

void CoordinateMapper::set_target_size(int width, int height)
{
    target_width_ = width;
    target_height_ = height;
    update_scales();
}

void CoordinateMapper::update_scales()
{
    // A zero source side would divide by zero, so the scales fall back to 1.
    if (source_width_ == 0 || source_height_ == 0) {
        scale_x_ = 1.0;
        scale_y_ = 1.0;
        return;
    }
    // Worked in single precision, as the scales have always been.
    scale_x_ = static_cast<float>(target_width_) / static_cast<float>(source_width_);
    scale_y_ = static_cast<float>(target_height_) / static_cast<float>(source_height_);
}

bool CoordinateMapper::to_target(int x, int y, int& target_x, int& target_y) const
{
    if (x < 0 || y < 0 || x > source_width_ - 1 || y > source_height_ - 1) {
        return false;
    }
    // Example: source 256 x 192 and target 640 x 480 give a scale of 2.5, so (3, 10) maps to
    // lround(7.5) = 8 and 25.
    target_x = static_cast<int>(std::lround(x * scale_x_));
    target_y = static_cast<int>(std::lround(y * scale_y_));
    return true;
}

bool CoordinateMapper::to_source(int x, int y, int& source_x, int& source_y) const
{
    // A zero target side gives a zero scale, and the division below would then be infinite.
    if (x < 0 || y < 0 || x > target_width_ - 1 || y > target_height_ - 1 || scale_x_ == 0.0
        || scale_y_ == 0.0) {
        return false;
    }
    const long sx = std::lround(x / scale_x_);
    const long sy = std::lround(y / scale_y_);
    // Rounding can pass the source's edge: target column 639 gives 255.6, which rounds to 256,
    // beyond column 255, so the call fails.
    if (sx > source_width_ - 1 || sy > source_height_ - 1) {
        return false;
    }
    source_x = static_cast<int>(sx);
    source_y = static_cast<int>(sy);
    return true;
}
