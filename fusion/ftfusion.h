#pragma once

#include "pseudocolorfusion.h"

#include <complex>

namespace fusion {

// Unnormalised 8-point discrete Fourier transforms in place, natural order
// in and out: X[k] = sum x[n] e^(-/+ 2 pi i n k / 8).
void fft8_forward(std::complex<float> x[8]);
void fft8_inverse(std::complex<float> x[8]);

// Blends the VL and IR grey pictures in the frequency domain, block by
// block of 6 x 6: the low frequencies from IR, the high ones from VL; the
// result is coloured with the palette.
class FTFusion : public PseudoColorFusion
{
public:
    FTFusion();
    void fuse(const Image<3>& vl, const Image<1>& ir, const Temperature& temperature,
        fusion_pixel_t* out) const override;

    float weight(int k, int l) const { return weights_[k][l]; }

private:
    float sigma_ = 0.2f;
    float weights_[8][5];
};

} // namespace fusion
