#pragma once
// The product types of the camera modules: which chip sub id yields each,
// which pictures its streams may carry and which stream it starts.

#include <QString>

#include <cstdint>

enum product_type_e {
    PRODUCT_UNKNOWN = 0,
    PRODUCT_DRUVIK7_256 = 1,
    PRODUCT_DRUVIK7_160 = 2,
    PRODUCT_VELA256 = 3,
    PRODUCT_VORN5_MODULE = 4,
    PRODUCT_VORN5 = 5,
    PRODUCT_VELA384 = 6,
    PRODUCT_VELA384_IMAGE = 7,
    PRODUCT_VELA640 = 8,
    PRODUCT_VELA640_STD = 9,
    PRODUCT_VELA640_STD_IMAGE = 10,
    PRODUCT_QUORREL_640 = 11,
    PRODUCT_VELA1280 = 12,
    PRODUCT_CORVO_1280 = 13,
    PRODUCT_ROVA1280 = 14,
};

constexpr int kProductTypeMax = 14;

// One picture a product's stream may carry; a picture with temperature half
// lists twice its height.
struct allowed_picture_t
{
    uint32_t width;
    uint32_t height;
    bool temp;
};

struct product_info_t
{
    product_type_e type;
    const char* name;
    int chip_sub_id; // -1: no chip yields this type
    int picture_count;
    allowed_picture_t pictures[2]; // plain first
    int default_stream_idx;
};

// The entry of a type; the "Unknown" entry for 0 and any value outside 1 to 14.
const product_info_t& product_info(int type);
// The type a chip sub id yields; PRODUCT_UNKNOWN for every other sub id.
product_type_e product_type_of_sub_id(uint32_t sub_id);
// The display name of a type; "Unknown" for 0 and any value outside 1 to 14.
QString product_type_name(int type);
