/*
 * Turns each measurement shape into the list of frame pixels it covers, clipped to a width x
 * height frame. Lines step along their longer axis, rectangles fill the box between their corners,
 * arcs become filled discs, and points stay as themselves. Coordinates are widened to 64 bits
 * before any arithmetic, and every returned QPoint has 0 <= x < width and 0 <= y < height.
 */
#include "pixelsets.h"

#include "logger.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace temperature_namespace {

namespace {

// Keeps a coordinate computed in float when its truncation toward zero
// lands inside [0, limit); stores the truncated value in *out.
bool truncate_inside(float value, uint16_t limit, int* out)
{
    // Values in (-1, 0) pass because int() truncates them to 0, so -0.7 becomes row 0; -1.0 is
    // refused, and so is NaN, since every comparison with NaN is false.
    if (!(value > -1.0f && value < float(limit))) {
        return false;
    }
    *out = int(value);
    return true;
}

} // namespace

pixel_set_t line_pixels(const temp_line_t& line, uint16_t width, uint16_t height)
{
    const int64_t x1 = int32_t(line.x1);
    const int64_t y1 = int32_t(line.y1);
    const int64_t x2 = int32_t(line.x2);
    const int64_t y2 = int32_t(line.y2);
    pixel_set_t pixels;
    float k = 100.0f;
    if (x1 != x2) {
        k = float(y2 - y1) / float(x2 - x1);
    }
    float b = 0.0f;
    int64_t lo = 0;
    int64_t hi = -1;
    // Flat lines step over columns. For (0,0)-(4,2), k = 0.5 and b = 0, x runs 0..3 and truncation
    // gives y = 0, 0, 1, 1, so (4,2) is left out.
    if (std::fabs(k) <= 1.0f) {
        b = float(y1) - float(x1) * k;
        lo = std::max<int64_t>(std::min(x1, x2), 0);
        hi = std::min<int64_t>(std::max(x1, x2) - 1, int64_t(width) - 1);
        for (int64_t x = lo; x <= hi; ++x) {
            int y = 0;
            if (truncate_inside(float(x) * k + b, height, &y)) {
                pixels.append(QPoint(int(x), y));
            }
        }
    } else if (y1 == y2) {
        // Only reached when both ends coincide.
        lo = x1;
        hi = x1;
        if (x1 >= 0 && x1 < width && y1 >= 0 && y1 < height) {
            pixels.append(QPoint(int(x1), int(y1)));
        }
    } else {
        // Steep lines take x as a function of y, with h the reciprocal slope, so each row gets
        // exactly one pixel.
        const float h = float(x2 - x1) / float(y2 - y1);
        b = float(x1) - float(y1) * h;
        lo = std::max<int64_t>(std::min(y1, y2), 0);
        hi = std::min<int64_t>(std::max(y1, y2) - 1, int64_t(height) - 1);
        for (int64_t y = lo; y <= hi; ++y) {
            int x = 0;
            if (truncate_inside(float(y) * h + b, width, &x)) {
                pixels.append(QPoint(x, int(y)));
            }
        }
    }
    TLOG_VALUES(temperature, debug, "K:", k, "b:", b, lo, hi, x1, y1, x2, y2, pixels.size());
    return pixels;
}

pixel_set_t rect_pixels(const temp_rect_t& rect, uint16_t width, uint16_t height)
{
    const int64_t x1 = int32_t(rect.x1);
    const int64_t y1 = int32_t(rect.y1);
    const int64_t x2 = int32_t(rect.x2);
    const int64_t y2 = int32_t(rect.y2);
    const int64_t x_begin = std::max<int64_t>(std::min(x1, x2), 0);
    // The ends are exclusive and clipped to width and height: corners (2,1) and (4,3) give x 2..3
    // and y 1..2, four pixels.
    const int64_t x_end = std::min<int64_t>(std::max(x1, x2), width);
    const int64_t y_begin = std::max<int64_t>(std::min(y1, y2), 0);
    const int64_t y_end = std::min<int64_t>(std::max(y1, y2), height);
    pixel_set_t pixels;
    if (x_begin >= x_end || y_begin >= y_end) {
        return pixels;
    }
    pixels.reserve(int((x_end - x_begin) * (y_end - y_begin)));
    for (int64_t x = x_begin; x < x_end; ++x) {
        for (int64_t y = y_begin; y < y_end; ++y) {
            pixels.append(QPoint(int(x), int(y)));
        }
    }
    return pixels;
}

pixel_set_t arc_pixels(const temp_arc_t& arc, uint16_t width, uint16_t height)
{
    const int64_t cx = arc.cx;
    const int64_t cy = arc.cy;
    const int64_t r = arc.r;
    pixel_set_t pixels;
    // Only rows 1 .. height-1 and columns 1 .. width-1 can hold a pixel, so
    // the loops never run past the frame however large the radius.
    const int64_t dy_begin = std::max(-r, 1 - cy);
    const int64_t dy_end = std::min(r, int64_t(height) - 1 - cy);
    for (int64_t dy = dy_begin; dy <= dy_end; ++dy) {
        // half is the floored half-width of the disc at row offset dy. For r = 2 it is 2 at dy =
        // 0, 1 at dy = ±1 (sqrt 3 floored) and 0 at dy = ±2, so an unclipped disc has 1+3+5+3+1 =
        // 13 pixels.
        const int64_t half = int64_t(std::sqrt(double(r) * double(r) - double(dy) * double(dy)));
        const int64_t dx_begin = std::max(-half, 1 - cx);
        const int64_t dx_end = std::min(half, int64_t(width) - 1 - cx);
        for (int64_t dx = dx_begin; dx <= dx_end; ++dx) {
            pixels.append(QPoint(int(cx + dx), int(cy + dy)));
        }
    }
    return pixels;
}

pixel_set_t point_pixels(const QPoint& point, uint16_t width, uint16_t height)
{
    pixel_set_t pixels;
    if (point.x() >= 0 && point.x() < width && point.y() >= 0 && point.y() < height) {
        pixels.append(point);
    }
    return pixels;
}

} // namespace temperature_namespace
