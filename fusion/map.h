#pragma once

#include "array3d.h"

#include <opencv2/core.hpp>

#include <cstdint>

namespace fusion {

// A coordinate map: for every output pixel the source position (x, y) it
// shows, x the source column and y the source row, pixel centres at whole
// numbers; beside it one validity byte a pixel (1 = the position lies inside
// the source picture, 0 = no source) and the fixed-point form cv::remap uses.
class Map : public Array3D<float, 2>
{
public:
    Map(int rows, int cols, int source_rows, int source_cols);
    // A copy has its own positions and mask, and no fixed-point form until
    // convert_maps.
    Map(const Map& other);
    Map(Map&& other) noexcept;
    Map& operator=(const Map& other);
    Map& operator=(Map&& other) noexcept;
    ~Map() override;

    // Inside the source picture, edges excluded; a NaN is never inside.
    bool is_valid(float x, float y) const
    {
        return x > x_lower_ && x < x_upper_ && y > y_lower_ && y < y_upper_;
    }

    uint8_t* mask() { return mask_.get(); }
    const uint8_t* mask() const { return mask_.get(); }

    // Recomputes the mask from the positions.
    void update_mask();

    // Makes the fixed-point form (CV_16SC2 plus interpolation indices) of
    // the positions; the mask stays as it is.
    void convert_maps();

    const cv::Mat& fixed_map1() const { return fixed_map1_; }
    const cv::Mat& fixed_map2() const { return fixed_map2_; }

    // A number that changes, to one never used before by any map, whenever
    // the mask or the fixed-point form is made anew; 0 while there is no
    // fixed-point form. A raster remapped at one generation stays what a
    // remap through this map gives until the number changes.
    uint64_t generation() const { return fixed_map1_.empty() ? 0 : generation_; }

    float x_lower() const { return x_lower_; }
    float x_upper() const { return x_upper_; }
    float y_lower() const { return y_lower_; }
    float y_upper() const { return y_upper_; }

protected:
    float x_lower_ = -0.5f;
    float x_upper_ = -0.5f;
    float y_lower_ = -0.5f;
    float y_upper_ = -0.5f;
    c_buffer<uint8_t> mask_;
    cv::Mat fixed_map1_; // CV_16SC2
    cv::Mat fixed_map2_; // CV_16UC1
    uint64_t generation_ = 0;

    // Marks the mask or the fixed-point form as made anew.
    void renew();
};

} // namespace fusion
