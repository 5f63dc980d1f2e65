/*
 * Holds the manual fine alignment between the two pictures. The affine is changed only through
 * compose, which multiplies a small matrix on its right, by rotate and translate. fuse_again then
 * resamples the VL map through it and fuses fresh copies of the last picture pair with the
 * borrowed mode. run stores that pair and the mode, so it must come before rotate or translate can
 * show anything. affine_values hands the six floats back after recentring them.
 */
#include "fusionadjuster.h"

#include "fusion.h"
#include "rectifiedmap.h"
#include "rectify.h"

#include <algorithm>
#include <cmath>

namespace fusion {

namespace {
constexpr double kDegree = 0.017453294; // radians a degree
constexpr double kPi = 3.141593;
} // namespace

FusionAdjuster::FusionAdjuster(int vl_rows, int vl_cols, int ir_rows, int ir_cols, RectifiedMap* vl_map,
    RectifiedMap* ir_map, const fusion_affine_t& affine)
    : vl_rows_(vl_rows)
    , vl_cols_(vl_cols)
    , ir_rows_(ir_rows)
    , ir_cols_(ir_cols)
    , vl_copy_(c_alloc<uint8_t>(grid_elements(vl_rows, vl_cols, 3), true))
    , ir_copy_(c_alloc<uint8_t>(grid_elements(ir_rows, ir_cols, 1), true))
    , vl_map_(vl_map)
    , ir_map_(ir_map)
    , vl_(vl_rows, vl_cols)
    , ir_(ir_rows, ir_cols)
    , temperature_(vl_map ? vl_map->rows() : 0, vl_map ? vl_map->cols() : 0)
    , affine_(affine)
{
    std::fill(temperature_.data(), temperature_.data() + temperature_.size(), uint16_t(0x8000));
}

FusionAdjuster::~FusionAdjuster() = default;

// The turn is read from the first column, taking c as its sine and a as its cosine. asin alone
// reaches only -90..90 degrees, so a negative a mirrors the angle. For example, c = 0.5 with a =
// -0.87 gives 180 - 30 = 150 degrees, and c = -0.5 with a < 0 gives -150. The result stays within
// [-pi, pi].
double FusionAdjuster::angle() const
{
    const double s = affine_.c;
    const double k = affine_.a;
    const double alpha = std::asin(std::min(std::max(s, -1.0), 1.0));
    if (k >= 0) {
        return alpha;
    }
    return s > 0 ? kPi - alpha : -kPi - alpha;
}

// This is the product affine * m, both read as 3 x 3 matrices with last row 0 0 1, so m acts on a
// point first and the old affine after it. The copy keeps the old entries, since each new entry
// needs several of them.
void FusionAdjuster::compose(const float m[6])
{
    const fusion_affine_t a = affine_;
    affine_.a = a.a * m[0] + a.b * m[3];
    affine_.b = a.a * m[1] + a.b * m[4];
    affine_.tx = a.a * m[2] + a.b * m[5] + a.tx;
    affine_.c = a.c * m[0] + a.d * m[3];
    affine_.d = a.c * m[1] + a.d * m[4];
    affine_.ty = a.c * m[2] + a.d * m[5] + a.ty;
    changed_ = true;
}

void FusionAdjuster::fuse_again(fusion_pixel_t* out)
{
    if (!vl_map_ || !ir_map_) {
        return;
    }
    // Without a picture pair or a mode there is nothing to show; the map
    // still follows the affine.
    vl_ = Image<3>(vl_rows_, vl_cols_);
    vl_.assign(vl_copy_.get());
    ir_ = Image<1>(ir_rows_, ir_cols_);
    ir_.assign(ir_copy_.get());
    vl_map_->apply_affine(affine_);
    if (!mode_ || !has_pictures_ || !out) {
        return;
    }
    vl_.remap(*vl_map_);
    ir_.remap(*ir_map_);
    mode_->fuse(vl_, ir_, temperature_, out);
}

float FusionAdjuster::run(Fusion* mode, const uint8_t* vl, const uint8_t* ir, fusion_pixel_t* out)
{
    mode_ = mode;
    if (vl && vl_copy_) {
        std::copy(vl, vl + grid_elements(vl_rows_, vl_cols_, 3), vl_copy_.get());
    }
    if (ir && ir_copy_) {
        std::copy(ir, ir + grid_elements(ir_rows_, ir_cols_, 1), ir_copy_.get());
    }
    // A null pointer keeps the older copy, but with has_pictures_ false nothing is fused; only the
    // map follows the affine.
    has_pictures_ = vl && ir;
    if (vl_map_) {
        apply_disparity(0, *vl_map_);
    }
    fuse_again(out);
    // The angle is converted to degrees; for example, an angle of pi/6 returns 30.
    return static_cast<float>(angle() / kDegree);
}

void FusionAdjuster::rotate(float degrees, fusion_pixel_t* out)
{
    // delta is the turn still missing. For example, a current angle of 10 degrees with degrees =
    // 30 turns by 20. m is the rotation R(p - p0) + p0 about p0, the centre of the resampled map.
    const double delta = degrees * kDegree - angle();
    const double x0 = vl_map_ ? vl_map_->resampled_cols() / 2.0 : 0.0;
    const double y0 = vl_map_ ? vl_map_->resampled_rows() / 2.0 : 0.0;
    const double c = std::cos(delta);
    const double s = std::sin(delta);
    const float m[6] = { float(c), float(-s), float((1 - c) * x0 + s * y0), float(s), float(c),
        float((1 - c) * y0 - s * x0) };
    compose(m);
    fuse_again(out);
}

void FusionAdjuster::translate(float dx, float dy, fusion_pixel_t* out)
{
    // m is composed on the right, so the shift acts in map coordinates before the affine: -dx
    // along x and +dy along y.
    const float m[6] = { 1, 0, -dx, 0, 1, dy };
    compose(m);
    fuse_again(out);
}

const float* FusionAdjuster::affine_values()
{
    if (vl_map_) {
        const double x0 = vl_map_->resampled_cols() / 2.0;
        const double y0 = vl_map_->resampled_rows() / 2.0;
        // With a turn-only linear part (d = a, b = -c), this makes the centre's coordinate along
        // the baseline map onto itself. Only the move across the baseline remains.
        if (vl_map_->baseline_along_x()) {
            affine_.tx = static_cast<float>(affine_.c * y0 + (1 - affine_.a) * x0);
        } else {
            affine_.ty = static_cast<float>((1 - affine_.a) * y0 - affine_.c * x0);
        }
        changed_ = true;
        vl_map_->apply_affine(affine_);
    }
    // The six floats lie contiguously from a, as the static_asserts in fusiontypes fix them, so
    // the caller reads a, b, tx, c, d, ty.
    return &affine_.a;
}

} // namespace fusion
