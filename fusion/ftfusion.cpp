/*
 * Fuses a visible and an infrared grey picture in the frequency domain. Each 6 x 6 block is read
 * with a one-pixel border as an 8 x 8 window and transformed by a pass of the 8-point FFT along
 * rows, then along columns. Each coefficient is blended using Gaussian weights that the
 * constructor fills once and fuse only reads. The result is transformed back, and only the block's
 * interior is coloured through the palette.
 */
#include "ftfusion.h"

#include <algorithm>
#include <cmath>

namespace fusion {

namespace {

using cfloat = std::complex<float>;

// Radix-2, decimation in time; sign -1 forward, +1 inverse.
void fft8(cfloat x[8], float sign)
{
    // Reads the input in bit-reversed order so the in-place butterflies leave results in natural
    // order: index 1 (001) reads input 4 (100), and index 3 (011) reads input 6 (110).
    static const int kReversed[8] = { 0, 4, 2, 6, 1, 5, 3, 7 };
    cfloat a[8];
    for (int i = 0; i < 8; ++i) {
        a[i] = x[kReversed[i]];
    }
    const float h = 0.70710678118654752f; // 1 / sqrt(2)
    // e^(sign 2 pi i k / 8) for k = 0 .. 3.
    const cfloat twiddle[4] = { cfloat(1, 0), cfloat(h, sign * h), cfloat(0, sign), cfloat(-h, sign * h) };
    // Runs three stages, with span 1, 2 and 4; step makes the twiddle index j * step equal to j *
    // 8 / (2 * span), which always lies in 0..3.
    for (int span = 1; span < 8; span *= 2) {
        const int step = 4 / span;
        for (int start = 0; start < 8; start += 2 * span) {
            for (int j = 0; j < span; ++j) {
                const cfloat t = twiddle[j * step] * a[start + j + span];
                a[start + j + span] = a[start + j] - t;
                a[start + j] = a[start + j] + t;
            }
        }
    }
    std::copy(a, a + 8, x);
}

} // namespace

void fft8_forward(cfloat x[8])
{
    fft8(x, -1.0f);
}

void fft8_inverse(cfloat x[8])
{
    fft8(x, 1.0f);
}

FTFusion::FTFusion()
{
    // g[i] is a Gaussian of the normalised frequency i / 8 with width sigma_; with sigma 0.2, g[1]
    // = exp(-0.5 * 0.625^2) ≈ 0.82 and g[2] ≈ 0.46.
    float g[5];
    for (int i = 0; i < 5; ++i) {
        const float u = 0.125f * i / sigma_;
        g[i] = std::exp(-0.5f * u * u);
    }
    for (int k = 0; k < 8; ++k) {
        for (int l = 0; l < 5; ++l) {
            // Row frequencies k and 8 - k have the same magnitude, so weights are equal for k and
            // (8 - k) % 8. This keeps the blended spectrum conjugate-symmetric for the rebuild
            // below. Weight 1 at (0, 0) takes the block mean wholly from IR.
            weights_[k][l] = g[std::min(k, 8 - k)] * g[l];
        }
    }
}

void FTFusion::fuse(
    const Image<3>& vl, const Image<1>& ir, const Temperature& temperature, fusion_pixel_t* out) const
{
    const fusion_palette_t palette = palette_copy();
    const Sources s = sources(vl, ir, temperature);
    // Pixels outside whole blocks have no transform: black like every
    // pixel without both sources.
    fill_black(out, s.pixels);
    if (!s.ir_mask || !s.vl_mask || s.pixels == 0) {
        return;
    }
    Image<1> vl_grey;
    vl.to_grey(vl_grey);
    const int rows = vl.rows();
    const int cols = vl.cols();
    const uint8_t* a_grey = vl_grey.data();
    const uint8_t* b_grey = ir.data();
    // ir is indexed with vl's cols, so both pictures must share that layout.
    const int bx = cols / 6;
    const int by = rows / 6;
    cfloat A[8][8];
    cfloat B[8][8];
    cfloat F[8][5];
    for (int b = 0; b < bx * by; ++b) {
        const int r0 = 6 * (b / bx);
        const int c0 = 6 * (b % bx);
        // The window starts one pixel before the block, and clamping repeats edge pixels, so block
        // (0, 0) reads row 0 for both i = 0 and i = 1.
        for (int i = 0; i < 8; ++i) {
            const int r = std::min(std::max(r0 - 1 + i, 0), rows - 1);
            for (int j = 0; j < 8; ++j) {
                const int c = std::min(std::max(c0 - 1 + j, 0), cols - 1);
                A[i][j] = cfloat(a_grey[r * cols + c], 0);
                B[i][j] = cfloat(b_grey[r * cols + c], 0);
            }
        }
        // Rows, keeping the 5 coefficients a real row needs; then columns.
        cfloat FA[8][5];
        cfloat FB[8][5];
        for (int i = 0; i < 8; ++i) {
            fft8_forward(A[i]);
            fft8_forward(B[i]);
        }
        for (int l = 0; l < 5; ++l) {
            cfloat ca[8];
            cfloat cb[8];
            for (int i = 0; i < 8; ++i) {
                ca[i] = A[i][l];
                cb[i] = B[i][l];
            }
            fft8_forward(ca);
            fft8_forward(cb);
            for (int k = 0; k < 8; ++k) {
                FA[k][l] = ca[k];
                FB[k][l] = cb[k];
            }
        }
        for (int k = 0; k < 8; ++k) {
            for (int l = 0; l < 5; ++l) {
                F[k][l] = (1.0f - weights_[k][l]) * FA[k][l] + weights_[k][l] * FB[k][l];
            }
        }
        // Back: each row rebuilt from the symmetry of a real picture.
        cfloat rowsback[8][6];
        for (int k = 0; k < 8; ++k) {
            cfloat row[8];
            for (int m = 0; m < 5; ++m) {
                row[m] = F[k][m];
            }
            for (int m = 1; m <= 3; ++m) {
                // For a real 8 x 8 input, X[k][8 - m] = conj(X[(8 - k) % 8][m]), which restores
                // the coefficients 5..7 dropped after the row pass.
                row[8 - m] = std::conj(F[(8 - k) % 8][m]);
            }
            fft8_inverse(row);
            // Window columns 1..6 are the block; the border only feeds the transform.
            for (int j = 0; j < 6; ++j) {
                rowsback[k][j] = row[j + 1];
            }
        }
        for (int j = 0; j < 6; ++j) {
            cfloat col[8];
            for (int k = 0; k < 8; ++k) {
                col[k] = rowsback[k][j];
            }
            fft8_inverse(col);
            for (int i = 0; i < 6; ++i) {
                const int p = (r0 + i) * cols + c0 + j;
                if (!s.vl_mask[p] || !s.ir_mask[p]) {
                    continue; // black already
                }
                // The two unnormalised inverse passes scale by 8 * 8 = 64. For example, 300 clamps
                // to 255, and 100.3 becomes 100.8, which truncates to 100.
                float m = std::abs(col[i + 1]) / 64.0f;
                m = m > 255.0f ? 255.0f : m + 0.5f;
                const uint8_t g = static_cast<uint8_t>(std::min(m, 255.0f));
                uint8_t c[3] = {};
                pseudo_color_pixel(palette, g, s.temperature, p, c);
                out[p] = fusion_pixel_t { c[0], c[1], c[2], 255 };
            }
        }
    }
}

} // namespace fusion
