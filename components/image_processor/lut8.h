#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// dst[i] = lut[src[i]] for n bytes, eight at a time: one wide load and store
// per eight look-ups instead of one each.
inline void apply_lut8(const uint8_t* lut, const uint8_t* src, uint8_t* dst, size_t n)
{
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t in = 0;
        std::memcpy(&in, src + i, 8);
        uint64_t out = 0;
        for (int b = 0; b < 8; ++b) {
            out |= static_cast<uint64_t>(lut[(in >> (8 * b)) & 0xFF]) << (8 * b);
        }
        std::memcpy(dst + i, &out, 8);
    }
    for (; i < n; ++i) {
        dst[i] = lut[src[i]];
    }
}
