#pragma once

#include "remappable.h"

#include <cstdint>

namespace fusion {

// The library's grey rule, in integers and truncating.
inline uint8_t grey_of(uint8_t red, uint8_t green, uint8_t blue)
{
    return static_cast<uint8_t>((77 * red + 150 * green + 29 * blue) >> 8);
}

// An 8-bit picture: N = 1 the infrared grey picture, N = 3 the visible-light
// picture with bytes red, green, blue.
template <int N> class Image : public Remappable<uint8_t, N>
{
    static_assert(N == 1 || N == 3, "grey or RGB pictures only");
    template <int> friend class Image;

public:
    using Remappable<uint8_t, N>::Remappable;

    // Grey of every pixel into out, which takes this picture's size and mask.
    void to_grey(Image<1>& out) const
    {
        static_assert(N == 3, "grey of an RGB picture");
        out.resize(this->rows(), this->cols());
        out.mask_ = this->mask_;
        const uint8_t* src = this->data();
        uint8_t* dst = out.data();
        const int pixels = out.size();
        for (int i = 0; i < pixels; ++i) {
            dst[i] = grey_of(src[3 * i], src[3 * i + 1], src[3 * i + 2]);
        }
    }
};

} // namespace fusion
