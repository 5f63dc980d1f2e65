#pragma once

namespace fusion {

// The disparity of the current registration, kept for the whole run beside
// the context: the rectification sets it, a disparity change moves only the
// current value.
struct DisparityState
{
    double fB = 0.0; // baseline length times the rectified focal length
    int current = 0;
    int minimum = 0;
    int maximum = 200;
    // The largest disparity the VL map is built for: the maximum, or the
    // last one the caller's distance table reaches when that is smaller.
    int reachable = 200;
    int margin = 200;
    bool baseline_along_x = false;

    int top() const { return reachable < maximum ? reachable : maximum; }
    // d clamped to [minimum, the largest disparity the map holds].
    int clamp(int d) const { return d > top() ? top() : (d < minimum ? minimum : d); }
};

extern DisparityState fusion_disparity_state;

} // namespace fusion
