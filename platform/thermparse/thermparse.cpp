#include "thermparse.h"

#include <cstring>

extern "C" int raw_data_cut(
    const uint8_t* raw, uint32_t image_size, uint32_t temp_size, uint8_t* image, uint8_t* temp)
{
    if ((image_size > 0 || temp_size > 0) && raw == nullptr) {
        return -1;
    }
    if ((image_size > 0 && image == nullptr) || (temp_size > 0 && temp == nullptr)) {
        return -1;
    }
    if (image_size > 0) {
        std::memcpy(image, raw, image_size);
    }
    if (temp_size > 0) {
        std::memcpy(temp, raw + image_size, temp_size);
    }
    return 0;
}

extern "C" int y16_to_y14(const uint16_t* in, uint32_t pixels, uint16_t* out)
{
    if (pixels > 0 && (in == nullptr || out == nullptr)) {
        return -1;
    }
    // Element by element, so that in == out works; the loop vectorises.
    for (uint32_t i = 0; i < pixels; ++i) {
        out[i] = static_cast<uint16_t>(in[i] >> 2);
    }
    return 0;
}
