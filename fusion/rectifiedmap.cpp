/*
 * Cuts one window per disparity out of a map that is resampled once through an affine.
 * set_extended_geometry sizes a zeroed extended map with a margin on every side, which the caller
 * then fills. apply_affine bilinearly resamples that map into one that is longer along the
 * baseline axis, converts it once to fixed point, and cuts the current window. shift copies a
 * window of the resampled map and its mask into the base map, and the fixed-point form becomes a
 * view of the same window. Calls must come in the order set_extended_geometry, apply_affine, then
 * shift.
 */
#include "rectifiedmap.h"

#include "disparitystate.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace fusion {

RectifiedMap::RectifiedMap(int rows, int cols, int source_rows, int source_cols)
    : Map(rows, cols, source_rows, source_cols)
{
}

RectifiedMap::~RectifiedMap() = default;

void RectifiedMap::set_extended_geometry(int margin, bool baseline_along_x, bool offset_at_margin)
{
    // A negative margin counts as 0, so no size below is smaller than the output's.
    margin_ = std::max(margin, 0);
    baseline_along_x_ = baseline_along_x;
    // With the offset at the margin, shift(0) cuts the window that starts at M instead of at 0.
    shift_offset_ = offset_at_margin ? margin_ : 0;
    extended_rows_ = rows() + 2 * margin_;
    extended_cols_ = cols() + 2 * margin_;
    const int extended = grid_elements(extended_rows_, extended_cols_, 2);
    // If allocation fails, the extended sizes are zeroed and apply_affine then returns without
    // doing anything.
    extended_map_ = c_alloc<float>(extended, true);
    if (!extended_map_) {
        extended_rows_ = 0;
        extended_cols_ = 0;
    }
    // Example: for a 480 x 640 output with margin 50 and the baseline along x, the resampled map
    // is 480 x 690, so windows can start at columns 0 to 50.
    resampled_rows_ = baseline_along_x_ ? rows() : rows() + margin_;
    resampled_cols_ = baseline_along_x_ ? cols() + margin_ : cols();
    // apply_affine allocates only when these buffers are null, so dropping them makes it allocate
    // at the new size. Until then, shift treats this as a plain map.
    resampled_map_.reset();
    resampled_mask_.reset();
    resampled_fixed1_.release();
    resampled_fixed2_.release();
    window_at_ = -1;
}

void RectifiedMap::apply_affine(const fusion_affine_t& affine)
{
    if (!extended_map_ || rows() == 0) {
        return;
    }
    const int resampled = resampled_rows_ * resampled_cols_;
    if (!resampled_map_) {
        resampled_map_ = c_alloc<float>(2 * resampled);
        resampled_mask_ = c_alloc<uint8_t>(resampled);
    }
    const float* ext = extended_map_.get();
    const int ext_rows = extended_rows_;
    const int ext_cols = extended_cols_;
    // Adding m turns an output coordinate into an extended-map index, since extended element (i,
    // j) stands for output (i - m, j - m).
    const double m = margin_;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Bilinear weight w of neighbour (col, row), each clamped to the map.
    const auto add = [&](double w, int col, int row, double& x, double& y) {
        // Example: u = 5.0 gives fu = 0, so column 6 gets weight 0; skipping it avoids 0 * NaN
        // spoiling the sum.
        if (w == 0.0) {
            return; // keeps exact copies exact beside a NaN neighbour
        }
        col = std::min(std::max(col, 0), ext_cols - 1);
        row = std::min(std::max(row, 0), ext_rows - 1);
        const float* p = ext + 2 * (static_cast<std::size_t>(row) * ext_cols + col);
        x += w * p[0];
        y += w * p[1];
    };
    for (int i = 0; i < resampled_rows_; ++i) {
        for (int j = 0; j < resampled_cols_; ++j) {
            // Resampled element j along the baseline stands for output position j - offset, so
            // with offset M the window at M is the unshifted one.
            const double ox = baseline_along_x_ ? j - shift_offset_ : j;
            const double oy = baseline_along_x_ ? i : i - shift_offset_;
            double u = affine.a * ox + affine.b * oy + affine.tx + m;
            double v = affine.c * ox + affine.d * oy + affine.ty + m;
            double x = 0.0;
            double y = 0.0;
            if (std::isfinite(u) && std::isfinite(v)) {
                // Beyond one element outside, every neighbour is the edge.
                u = std::min(std::max(u, -1.0), static_cast<double>(ext_cols));
                // Example: u = -0.3 gives floor -1 and fu = 0.7; column -1 clamps to 0, so both
                // weights fall on the edge column. The clamp also keeps the int conversion in
                // range.
                v = std::min(std::max(v, -1.0), static_cast<double>(ext_rows));
                const double uf = std::floor(u);
                const double vf = std::floor(v);
                const int ui = static_cast<int>(uf);
                const int vi = static_cast<int>(vf);
                const double fu = u - uf;
                const double fv = v - vf;
                add((1.0 - fu) * (1.0 - fv), ui, vi, x, y);
                add(fu * (1.0 - fv), ui + 1, vi, x, y);
                add((1.0 - fu) * fv, ui, vi + 1, x, y);
                add(fu * fv, ui + 1, vi + 1, x, y);
            } else {
                x = nan;
                y = nan;
            }
            const std::size_t k = static_cast<std::size_t>(i) * resampled_cols_ + j;
            const float fx = static_cast<float>(x);
            const float fy = static_cast<float>(y);
            resampled_map_[2 * k] = fx;
            resampled_map_[2 * k + 1] = fy;
            // The mask records is_valid of the pair as stored in float, so a NaN carried in from a
            // neighbour marks the element invalid.
            resampled_mask_[k] = is_valid(fx, fy) ? 1 : 0;
        }
    }
    const cv::Mat positions(resampled_rows_, resampled_cols_, CV_32FC2, resampled_map_.get());
    // The conversion is done once for the whole resampled map; shift only takes views of it.
    cv::convertMaps(positions, cv::noArray(), resampled_fixed1_, resampled_fixed2_, CV_16SC2, false);
    window_at_ = -1;
    DisparityState& state = fusion_disparity_state;
    state.current = state.clamp(state.current);
    // The sign follows the offset, as in cut_disparity_window: with offset M, disparity d cuts the
    // window at M - d.
    shift(shift_offset_ != 0 ? -state.current : state.current);
}

void RectifiedMap::shift(int s)
{
    if (resampled_map_) {
        // The window must stay inside the resampled map whatever s is.
        const long long wanted = static_cast<long long>(s) + shift_offset_;
        // Example: with margin 50 and offset 50, s = -20 gives window 30, and s = -80 gives -30,
        // which clamps to 0.
        const int k = static_cast<int>(std::min<long long>(std::max<long long>(wanted, 0), margin_));
        if (k == window_at_) {
            return;
        }
        const int out_cols = cols();
        float* pos = data();
        uint8_t* mask = mask_.get();
        for (int r = 0; r < rows(); ++r) {
            // Along x, output row r copies cols() pairs from column k of the same row; along y, it
            // copies row r + k from column 0.
            const int src_row = baseline_along_x_ ? r : r + k;
            const int src_col = baseline_along_x_ ? k : 0;
            const std::size_t from = static_cast<std::size_t>(src_row) * resampled_cols_ + src_col;
            const std::size_t to = static_cast<std::size_t>(r) * out_cols;
            std::memcpy(pos + 2 * to, resampled_map_.get() + 2 * from, 2 * out_cols * sizeof(float));
            std::memcpy(mask + to, resampled_mask_.get() + from, out_cols);
        }
        if (!resampled_fixed1_.empty()) {
            const cv::Rect window(baseline_along_x_ ? k : 0, baseline_along_x_ ? 0 : k, out_cols, rows());
            // No conversion is repeated: the fixed-point maps become views of the same window
            // before renew() runs.
            fixed_map1_ = resampled_fixed1_(window);
            fixed_map2_ = resampled_fixed2_(window);
            window_at_ = k;
            renew();
            return;
        }
    } else {
        // Without a resampled map, the map's own data is current, so only its mask is recomputed.
        update_mask();
    }
    // This is also reached when the resampled fixed-point form is empty; window_at_ then stays
    // unchanged, and the fixed-point form is built from the map data.
    convert_maps();
}

void RectifiedMap::to_fixed_point(Array3D<uint16_t, 2>& out, int y_limit, int x_limit) const
{
    // With a resampled map, the whole longer map is converted, not just the current window.
    const bool resampled = resampled_map_ != nullptr;
    const int out_rows = resampled ? resampled_rows_ : rows();
    const int out_cols = resampled ? resampled_cols_ : cols();
    const float* src = resampled ? resampled_map_.get() : data();
    out.resize(out_rows, out_cols);
    uint16_t* dst = out.data();
    const auto fixed = [](float value, int limit) -> uint16_t {
        if (std::isnan(value) || value <= 0.0f) {
            return 0;
        }
        const double clamped = std::min(static_cast<double>(value), static_cast<double>(std::max(limit, 0)));
        // Example: 10.03 with limit 640 becomes round(160.48) = 160 sixteenths. A value above its
        // limit is first clamped to it, and results of 65535 or more saturate.
        const double sixteenths = std::round(clamped * 16.0);
        return sixteenths >= 65535.0 ? uint16_t(65535) : static_cast<uint16_t>(sixteenths);
    };
    // Pairs are interleaved x then y, so even indices use x_limit and odd ones use y_limit.
    for (int i = 0; i < out.size(); i += 2) {
        dst[i] = fixed(src[i], x_limit);
        dst[i + 1] = fixed(src[i + 1], y_limit);
    }
}

} // namespace fusion
