#pragma once

#include "logger.h"

#include <QDebug>

#include <climits>
#include <cstdint>

namespace guardutil {

// (degrees Celsius + 273.15) * 16, truncated toward zero, held to int.
inline int raw_of_celsius(float celsius)
{
    const double raw = (static_cast<double>(celsius) + 273.15) * 16.0;
    if (!(raw > static_cast<double>(INT_MIN))) {
        return INT_MIN;
    }
    return raw >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(raw);
}

// a * b held to int, so that large settings cannot overflow.
inline int product(long long a, long long b)
{
    const long long p = a * b;
    return p > INT_MAX ? INT_MAX : p < INT_MIN ? INT_MIN : static_cast<int>(p);
}

// Logs `text` as an error, also to the debug output; false.
inline bool fail(const char* text)
{
    TLOG(image, error, "%s", text);
    return false;
}

// Takes a frame size of 1 to 65535 on each side.
inline bool set_resolution(int width, int height, uint16_t& width_out, uint16_t& height_out)
{
    if (width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF) {
        return fail("invalid parameter value!");
    }
    width_out = static_cast<uint16_t>(width);
    height_out = static_cast<uint16_t>(height);
    return true;
}

// Takes a positive frame rate.
inline bool set_fps(int fps, int& fps_out)
{
    if (fps <= 0) {
        return fail("invalid parameter value!");
    }
    fps_out = fps;
    return true;
}

// Settings count in frames: they need the frame rate first.
inline bool fps_known(int fps)
{
    return fps >= 1 || fail("invalid fps value!");
}

// A guard is switched on only once it knows its frame size.
inline bool set_enable(bool enable, uint16_t width, uint16_t height, uint8_t& enabled_out)
{
    if (enable && (width == 0 || height == 0)) {
        return fail("invalid resolution value!");
    }
    enabled_out = enable ? 1 : 0;
    return true;
}

} // namespace guardutil
