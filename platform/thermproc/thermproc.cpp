/*
 * Counts the pixels of a Y14 plane against thresholds and compares their share of the frame with
 * given limits, to give a gain-switch result (0, 1 or 2) or an overexposure flag. Each entry point
 * checks its pointers, the pixel count and the percentages or ratio before reading the plane.
 */
#include "thermproc.h"

#include <cmath>
#include <cstddef>

namespace {

size_t pixel_count(thermproc_res_t res)
{
    // Both factors are widened to size_t first, so the product is taken in size_t.
    return static_cast<size_t>(res.width) * static_cast<size_t>(res.height);
}

size_t count_at_least(const uint16_t* y14, size_t n, long threshold)
{
    size_t hits = 0;
    for (size_t i = 0; i < n; ++i) {
        hits += static_cast<long>(y14[i]) >= threshold ? 1 : 0;
    }
    return hits;
}

size_t count_above(const uint16_t* y14, size_t n, long threshold)
{
    // "Above" is the same as "at least threshold + 1"; the addition is done in long.
    return count_at_least(y14, n, threshold + 1);
}

bool valid_percent(int value)
{
    return value >= 1 && value <= 100;
}

} // namespace

extern "C" int gain_switch_detect(
    const uint16_t* y14, thermproc_res_t res, const int* params, uint8_t* result)
{
    const size_t n = pixel_count(res);
    if (!y14 || !params || !result || n == 0 || !valid_percent(params[0]) || !valid_percent(params[2])) {
        return THERMPROC_ERR_PARAM;
    }
    // params[0] and [2] are percentages, params[1] and [3] thresholds; with n 100 and params[0]
    // 10, 11 hot pixels give 1100 > 1000, so the result is 1.
    const size_t hot = count_above(y14, n, params[1]);
    const size_t warm = count_above(y14, n, params[3]);
    // Shares compared in whole numbers: hits * 100 against value * n.
    if (hot * 100 > static_cast<size_t>(params[0]) * n) {
        *result = 1;
    } else if (warm * 100 < static_cast<size_t>(params[2]) * n) {
        *result = 2;
    } else {
        *result = 0;
    }
    return THERMPROC_OK;
}

extern "C" int overexposure_detect(
    const uint16_t* y14, thermproc_res_t res, int threshold, float ratio, uint8_t* result)
{
    const size_t n = pixel_count(res);
    if (!y14 || !result || n == 0 || !(ratio >= 0.0f && ratio <= 1.0f)) {
        return THERMPROC_ERR_PARAM;
    }
    const size_t hits = count_at_least(y14, n, threshold);
    *result = static_cast<double>(hits) > static_cast<double>(ratio) * static_cast<double>(n) ? 1 : 0;
    return THERMPROC_OK;
}
