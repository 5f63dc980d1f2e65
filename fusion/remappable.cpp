#include "remappable.h"

#include "map.h"

#include <opencv2/imgproc.hpp>

namespace fusion {

namespace {

// Bilinear resampling of src through map into dst of the map's size, edges
// replicated.
void remap_through(const cv::Mat& src, cv::Mat& dst, const Map& map)
{
    // A map used before convert_maps still remaps the same way.
    cv::Mat local1;
    cv::Mat local2;
    const cv::Mat* map1 = &map.fixed_map1();
    const cv::Mat* map2 = &map.fixed_map2();
    if (map1->empty()) {
        const cv::Mat positions(map.rows(), map.cols(), CV_32FC2, const_cast<float*>(map.data()));
        cv::convertMaps(positions, cv::noArray(), local1, local2, CV_16SC2, false);
        map1 = &local1;
        map2 = &local2;
    }
    cv::remap(src, dst, *map1, *map2, cv::INTER_LINEAR, cv::BORDER_REPLICATE, cv::Scalar());
}

} // namespace

template <typename T, int N> void Remappable<T, N>::remap(const Map& map)
{
    const int type = CV_MAKETYPE(cv::DataType<T>::depth, N);
    const int out_rows = map.rows();
    const int out_cols = map.cols();
    // Zeroed, so that a raster with nothing in it remaps to the border value.
    c_buffer<T> out = c_alloc<T>(grid_elements(out_rows, out_cols, N), true);
    if (out && this->size() > 0) {
        const cv::Mat src(this->rows(), this->cols(), type, this->data());
        cv::Mat dst(out_rows, out_cols, type, out.get());
        remap_through(src, dst, map);
    }
    this->adopt(std::move(out), out_rows, out_cols);
    mask_ = map.mask();
}

template <typename T, int N>
void Remappable<T, N>::remap_from(const T* source, int source_rows, int source_cols, const Map& map)
{
    const int type = CV_MAKETYPE(cv::DataType<T>::depth, N);
    const int out_rows = map.rows();
    const int out_cols = map.cols();
    const int elements = grid_elements(out_rows, out_cols, N);
    if (this->rows() != out_rows || this->cols() != out_cols || !this->data()) {
        this->adopt(c_alloc<T>(elements), out_rows, out_cols);
    }
    if (this->data()) {
        cv::Mat dst(out_rows, out_cols, type, this->data());
        if (source && grid_elements(source_rows, source_cols, N) > 0) {
            const cv::Mat src(source_rows, source_cols, type, const_cast<T*>(source));
            remap_through(src, dst, map);
        } else {
            dst.setTo(cv::Scalar::all(0)); // nothing to show: the border value
        }
    }
    mask_ = map.mask();
}

template class Remappable<uint8_t, 1>;
template class Remappable<uint8_t, 3>;
template class Remappable<uint16_t, 1>;

} // namespace fusion
