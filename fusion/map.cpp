/*
 * Coordinate maps carry float source positions, a validity mask derived from them and OpenCV's
 * fixed-point remap form. Every map also carries a generation number from one process-wide
 * counter. Copies, moves, update_mask and convert_maps each take a fresh number, so a raster
 * cached under an old number is known to be stale.
 */
#include "map.h"

#include <opencv2/imgproc.hpp>

#include <atomic>
#include <cstring>

namespace fusion {

namespace {
// Copies only when both the new allocation and the source mask exist.
c_buffer<uint8_t> copy_mask(const uint8_t* mask, int bytes)
{
    c_buffer<uint8_t> copy = c_alloc<uint8_t>(bytes);
    if (copy && mask) {
        std::memcpy(copy.get(), mask, static_cast<std::size_t>(bytes));
    }
    return copy;
}
// Shared by all maps and atomic, so no two renewals get the same number. Pre-incrementing from 0
// starts at 1, which leaves 0 free to mean "no fixed-point form".
std::atomic<uint64_t> generations { 0 };
} // namespace

void Map::renew()
{
    generation_ = ++generations;
}

// Bounds sit on the outer pixel edges: 640 source columns give valid x strictly inside (-0.5,
// 639.5).
Map::Map(int rows, int cols, int source_rows, int source_cols)
    : Array3D<float, 2>(rows, cols)
    , x_lower_(-0.5f)
    , x_upper_(static_cast<float>(source_cols) - 0.5f)
    , y_lower_(-0.5f)
    , y_upper_(static_cast<float>(source_rows) - 0.5f)
    // Zeroed: no pixel counts as valid before its position is known.
    , mask_(c_alloc<uint8_t>(this->rows() * this->cols(), true))
{
}

Map::Map(const Map& other)
    : Array3D<float, 2>(other)
    , x_lower_(other.x_lower_)
    , x_upper_(other.x_upper_)
    , y_lower_(other.y_lower_)
    , y_upper_(other.y_upper_)
    , mask_(copy_mask(other.mask_.get(), other.rows() * other.cols()))
{
    renew();
}

Map::Map(Map&& other) noexcept
    : Array3D<float, 2>(std::move(other))
    , x_lower_(other.x_lower_)
    , x_upper_(other.x_upper_)
    , y_lower_(other.y_lower_)
    , y_upper_(other.y_upper_)
    , mask_(std::move(other.mask_))
    , fixed_map1_(std::move(other.fixed_map1_))
    , fixed_map2_(std::move(other.fixed_map2_))
{
    renew();
}

Map& Map::operator=(const Map& other)
{
    if (this != &other) {
        Array3D<float, 2>::operator=(other);
        x_lower_ = other.x_lower_;
        x_upper_ = other.x_upper_;
        y_lower_ = other.y_lower_;
        y_upper_ = other.y_upper_;
        mask_ = copy_mask(other.mask_.get(), other.rows() * other.cols());
        // Copy assignment drops the fixed-point form, as the copy constructor does, until
        // convert_maps is called.
        fixed_map1_.release();
        fixed_map2_.release();
        renew();
    }
    return *this;
}

Map& Map::operator=(Map&& other) noexcept
{
    if (this != &other) {
        Array3D<float, 2>::operator=(std::move(other));
        x_lower_ = other.x_lower_;
        x_upper_ = other.x_upper_;
        y_lower_ = other.y_lower_;
        y_upper_ = other.y_upper_;
        mask_ = std::move(other.mask_);
        fixed_map1_ = std::move(other.fixed_map1_);
        fixed_map2_ = std::move(other.fixed_map2_);
        // Even with the same contents, a moved-into map gets a new number, so nothing cached for
        // the old object is reused.
        renew();
    }
    return *this;
}

Map::~Map() = default;

void Map::update_mask()
{
    const float* pos = data();
    uint8_t* mask = mask_.get();
    const int pixels = rows() * cols();
    for (int i = 0; i < pixels; ++i) {
        mask[i] = is_valid(pos[2 * i], pos[2 * i + 1]) ? 1 : 0;
    }
    renew();
}

void Map::convert_maps()
{
    // An empty map keeps no fixed-point form, so generation() reports 0.
    if (size() == 0) {
        fixed_map1_.release();
        fixed_map2_.release();
        return;
    }
    const cv::Mat positions(rows(), cols(), CV_32FC2, data());
    // CV_16SC2 with interpolation indices in the second map, for cv::remap.
    cv::convertMaps(positions, cv::noArray(), fixed_map1_, fixed_map2_, CV_16SC2, false);
    renew();
}

} // namespace fusion
