#pragma once

#include "pseudocolorfusion.h"

namespace fusion {

// The IR colour with the VL picture's detail added: the VL grey minus its
// one-level pyramid low-pass, times the gain. Black wherever the IR picture
// is not valid; the IR colour alone where only it is.
class LPYFusion : public PseudoColorFusion
{
public:
    void fuse(const Image<3>& vl, const Image<1>& ir, const Temperature& temperature,
        fusion_pixel_t* out) const override;
    void set_param(uint8_t selector, int value) override;
    int gain() const { return gain_; }

private:
    int gain_ = 4;
};

} // namespace fusion
