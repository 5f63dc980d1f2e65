#pragma once

#include "fusiontypes.h"
#include "map.h"

#include <cstdint>

namespace fusion {

// A map for the disparity shift: besides the output-sized map it can hold an
// extended map with a margin M on every side, resampled once through the
// affine into a map longer than the output along the baseline axis, from
// which each disparity cuts its window. Without an extended map it is a plain
// map whose mask and fixed-point form shift() refreshes.
class RectifiedMap : public Map
{
public:
    RectifiedMap(int rows, int cols, int source_rows, int source_cols);
    RectifiedMap(const RectifiedMap&) = delete;
    RectifiedMap& operator=(const RectifiedMap&) = delete;
    ~RectifiedMap() override;

    // Sizes the extended map, (rows + 2M) x (cols + 2M) pairs, zeroed, and
    // the resampled map, longer by M along the baseline axis; the window
    // offset is M or 0. Element (i, j) of the extended map stands for output
    // row i - M, column j - M. The resampled map is made by apply_affine.
    void set_extended_geometry(int margin, bool baseline_along_x, bool offset_at_margin);

    // Resamples the extended map through the affine into the resampled map
    // and cuts the window of the current disparity; nothing without an
    // extended map.
    void apply_affine(const fusion_affine_t& affine);

    // Cuts the window at s plus the offset out of the resampled map into the
    // map and its mask (nothing to do when that window is already cut; the
    // fixed-point form is a view of the resampled map's), or without a
    // resampled map recomputes the mask and makes the fixed-point form.
    void shift(int s);

    // The resampled map (or, without one, the map) as 1/16-pixel values, x
    // clamped to [0, x_limit] and y to [0, y_limit].
    void to_fixed_point(Array3D<uint16_t, 2>& out, int y_limit, int x_limit) const;

    int margin() const { return margin_; }
    int shift_offset() const { return shift_offset_; }
    bool baseline_along_x() const { return baseline_along_x_; }
    int extended_rows() const { return extended_rows_; }
    int extended_cols() const { return extended_cols_; }
    float* extended_map() { return extended_map_.get(); }
    const float* extended_map() const { return extended_map_.get(); }
    int resampled_rows() const { return resampled_rows_; }
    int resampled_cols() const { return resampled_cols_; }
    const float* resampled_map() const { return resampled_map_.get(); }
    const uint8_t* resampled_mask() const { return resampled_mask_.get(); }

private:
    int resampled_rows_ = 0;
    int resampled_cols_ = 0;
    c_buffer<float> resampled_map_;
    c_buffer<uint8_t> resampled_mask_;
    // The fixed-point form of the whole resampled map, made once per
    // resampling: the conversion is element by element, so each window
    // of it is the conversion of that window.
    cv::Mat resampled_fixed1_;
    cv::Mat resampled_fixed2_;
    int extended_rows_ = 0;
    int extended_cols_ = 0;
    int margin_ = 0;
    c_buffer<float> extended_map_;
    int shift_offset_ = 0;
    // The column or row of the resampled map the current window starts at,
    // -1 when none is cut. The window is a function of the resampled map
    // and this offset alone, so cutting the same one again changes nothing.
    int window_at_ = -1;
    // Kept with the map so that its windows always agree with its own sizes.
    bool baseline_along_x_ = false;
};

} // namespace fusion
