#pragma once

// Layout of a distance-correction table file, shared by the library that
// reads it and the generator that writes it. A table holds the 8-14 um band
// radiance of a black body over a temperature grid, plus the coefficients of
// the atmospheric model; the file is little-endian: a 64-byte header, then
// `count` float32 radiances in W/(m^2 sr), strictly increasing.

#include <cstddef>
#include <cstdint>

namespace thermtemp_table {

constexpr char magic[8] = { 'T', 'Q', 'T', 'A', 'U', 'B', 'I', 'N' };
constexpr uint16_t format_version = 1;
constexpr uint32_t max_count = 65536;

struct header_t
{
    char magic[8];
    uint16_t version;
    uint16_t header_bytes;
    uint8_t gain; // 1 high gain, 0 low gain
    uint8_t band_start_um; // lower edge of the band the radiances cover
    uint8_t band_end_um; // upper edge
    uint8_t reserved0;
    float t_min_c; // temperature of the first radiance
    float t_step_c; // grid step
    uint32_t count; // number of radiances
    float k_dry_per_km; // extinction of dry air in the band
    float k_vapour_per_km; // extinction per g/m^3 of water vapour
    float max_distance_m; // longest path the model is used for
    float ta_min_c; // range of air temperatures the model accepts
    float ta_max_c;
    uint32_t payload_crc32; // CRC-32 (IEEE) of the radiance bytes
    uint8_t reserved1[12];
};
static_assert(sizeof(header_t) == 64, "table header is 64 bytes");
static_assert(offsetof(header_t, version) == 8, "header layout");
static_assert(offsetof(header_t, header_bytes) == 10, "header layout");
static_assert(offsetof(header_t, gain) == 12, "header layout");
static_assert(offsetof(header_t, band_start_um) == 13, "header layout");
static_assert(offsetof(header_t, band_end_um) == 14, "header layout");
static_assert(offsetof(header_t, t_min_c) == 16, "header layout");
static_assert(offsetof(header_t, t_step_c) == 20, "header layout");
static_assert(offsetof(header_t, count) == 24, "header layout");
static_assert(offsetof(header_t, k_dry_per_km) == 28, "header layout");
static_assert(offsetof(header_t, k_vapour_per_km) == 32, "header layout");
static_assert(offsetof(header_t, max_distance_m) == 36, "header layout");
static_assert(offsetof(header_t, ta_min_c) == 40, "header layout");
static_assert(offsetof(header_t, ta_max_c) == 44, "header layout");
static_assert(offsetof(header_t, payload_crc32) == 48, "header layout");
static_assert(offsetof(header_t, reserved1) == 52, "header layout");

// CRC-32 with the reflected IEEE polynomial, as zlib computes it.
inline uint32_t crc32(const uint8_t* data, size_t size)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

} // namespace thermtemp_table
