/*
 * Holds one product table indexed by product type value and answers three lookups from it: the
 * entry of a type, the type a chip sub id yields, and a type's display name.
 */
#include "producttype.h"

namespace {

constexpr allowed_picture_t k256Plain { 256, 192, false };
constexpr allowed_picture_t k256Temp { 256, 192, true };
constexpr allowed_picture_t k384Plain { 384, 288, false };
constexpr allowed_picture_t k384Temp { 384, 288, true };
constexpr allowed_picture_t k640Plain { 640, 512, false };
constexpr allowed_picture_t k640Temp { 640, 512, true };
constexpr allowed_picture_t k1280Plain { 1280, 1024, false };
constexpr allowed_picture_t kNone { 0, 0, false };

// Row i must describe the type whose enum value is i, because product_info indexes by type; the
// static_assert below checks only the row count, not the order.
const product_info_t kProducts[] = {
    { PRODUCT_UNKNOWN, "Unknown", -1, 0, { kNone, kNone }, 0 },
    { PRODUCT_DRUVIK7_256, "Druvik7 256", 0x22, 2, { k256Plain, k256Temp }, 1 },
    { PRODUCT_DRUVIK7_160, "Druvik7 160", 0x23, 0, { kNone, kNone }, 0 },
    { PRODUCT_VELA256, "Vela256", 0x21, 2, { k256Plain, k256Temp }, 1 },
    { PRODUCT_VORN5_MODULE, "Vorn5 Module", 0x20, 2, { k256Plain, k256Temp }, 1 },
    { PRODUCT_VORN5, "Vorn5", 0x2A, 2, { k256Plain, k256Temp }, 1 },
    { PRODUCT_VELA384, "Vela384", 0x31, 2, { k384Plain, k384Temp }, 1 },
    { PRODUCT_VELA384_IMAGE, "Vela384 Image", 0x35, 1, { k384Plain, kNone }, 0 },
    { PRODUCT_VELA640, "Vela640", 0x61, 2, { k640Plain, k640Temp }, 0 },
    { PRODUCT_VELA640_STD, "Vela640 Std", 0x63, 2, { k640Plain, k640Temp }, 0 },
    { PRODUCT_VELA640_STD_IMAGE, "Vela640 Std Image", 0x65, 1, { k640Plain, kNone }, 0 },
    { PRODUCT_QUORREL_640, "Quorrel 640", 0x72, 2, { k640Plain, k640Temp }, 0 },
    { PRODUCT_VELA1280, "Vela1280", -1, 0, { kNone, kNone }, 0 },
    { PRODUCT_CORVO_1280, "Corvo 1280", 0xC0, 1, { k1280Plain, kNone }, 0 },
    { PRODUCT_ROVA1280, "Rova1280", 0xC3, 1, { k1280Plain, kNone }, 0 },
};
static_assert(sizeof(kProducts) / sizeof(kProducts[0]) == kProductTypeMax + 1, "one entry a product type");

} // namespace

const product_info_t& product_info(int type)
{
    // Out-of-range values, negative ones included, fall back to row 0, so callers always get a
    // valid reference.
    return type >= 1 && type <= kProductTypeMax ? kProducts[type] : kProducts[PRODUCT_UNKNOWN];
}

product_type_e product_type_of_sub_id(uint32_t sub_id)
{
    // Scans rows in table order and returns the first match; rows with chip_sub_id -1 never match.
    // For example, sub id 0x31 yields PRODUCT_VELA384.
    for (const product_info_t& product : kProducts) {
        if (product.chip_sub_id >= 0 && static_cast<uint32_t>(product.chip_sub_id) == sub_id) {
            return product.type;
        }
    }
    return PRODUCT_UNKNOWN;
}

QString product_type_name(int type)
{
    return QString::fromLatin1(product_info(type).name);
}
