#include "remappable.h"

#include "map.h"

#include <opencv2/imgproc.hpp>

namespace fusion {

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
        // A map used before convert_maps still remaps the same way.
        cv::Mat local1;
        cv::Mat local2;
        const cv::Mat* map1 = &map.fixed_map1();
        const cv::Mat* map2 = &map.fixed_map2();
        if (map1->empty()) {
            const cv::Mat positions(out_rows, out_cols, CV_32FC2, const_cast<float*>(map.data()));
            cv::convertMaps(positions, cv::noArray(), local1, local2, CV_16SC2, false);
            map1 = &local1;
            map2 = &local2;
        }
        cv::remap(src, dst, *map1, *map2, cv::INTER_LINEAR, cv::BORDER_REPLICATE, cv::Scalar());
    }
    this->adopt(std::move(out), out_rows, out_cols);
    mask_ = map.mask();
}

template class Remappable<uint8_t, 1>;
template class Remappable<uint8_t, 3>;
template class Remappable<uint16_t, 1>;

} // namespace fusion
