#pragma once

#include "pseudocolorfusion.h"

namespace fusion {

// The infrared picture alone, in its palette colours.
class IROnly : public PseudoColorFusion
{
public:
    void fuse(const Image<3>& vl, const Image<1>& ir, const Temperature& temperature,
        fusion_pixel_t* out) const override;
};

} // namespace fusion
