#pragma once

#include "pseudocolorfusion.h"

namespace fusion {

// A weighted mean of the VL grey and the IR colour: weight 0 shows the IR
// colour alone, 256 the VL grey alone. Where only one picture is valid it
// shows that one.
class MeanFusion : public PseudoColorFusion
{
public:
    void fuse(const Image<3>& vl, const Image<1>& ir, const Temperature& temperature,
        fusion_pixel_t* out) const override;
    // The weight, kept within 0 to 256.
    void set_param(uint8_t selector, int value) override;
    int weight() const { return weight_; }

private:
    int weight_ = 128;
};

} // namespace fusion
