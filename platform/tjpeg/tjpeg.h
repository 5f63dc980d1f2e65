#pragma once

// Radiometric JPEG coder: adds a Tjpeg_AllData_t record to a plain JPEG as
// application segments and reads it back. The file format is described in
// FORMAT.md beside this header.

#include "tjpeg_alldata.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// A file's bytes. Only `data` and `length` are used; the rest stays zero.
struct File_Info_t
{
    uint8_t* data;
    uint8_t reserved[12];
    uint32_t length;
};
#pragma pack(pop)
static_assert(sizeof(File_Info_t) == 24, "file descriptor size");
static_assert(offsetof(File_Info_t, data) == 0, "layout");
static_assert(offsetof(File_Info_t, reserved) == 8, "layout");
static_assert(offsetof(File_Info_t, length) == 20, "layout");

// 0 is success; every other value names why a call was refused.
enum Coder_Status_t {
    TJPEG_OK = 0,
    TJPEG_ERR_PARAM = 1, // null argument or an inconsistent record
    TJPEG_ERR_NOT_JPEG = 2, // no SOI, or the header ends before the first scan
    TJPEG_ERR_NO_DATA = 3, // the file carries none of our segments
    TJPEG_ERR_CORRUPT = 4, // our segments are malformed, incomplete or duplicated
    TJPEG_ERR_CHECKSUM = 5, // a segment's checksum does not match
    TJPEG_ERR_LENGTH = 6, // a stored length disagrees with the record
    TJPEG_ERR_MEMORY = 7, // an allocation failed
    TJPEG_ERR_BUFFER = 8, // the output buffer is smaller than the pack size
    TJPEG_ERR_TOO_LARGE = 9, // the record does not fit the format's limits
    TJPEG_ERR_VERSION = 10, // segments of another image version
};

// 0 = refusals are reported on stderr with their reason, 1 = also a line per
// pack and unpack; a negative level keeps the coder silent.
typedef int tjpeg_log_level_t;

void tjpeg_log_register(tjpeg_log_level_t level);
const char* tjpeg_coder_version();

// Exact byte count of the file that tjpeg_coder_pack will produce.
Coder_Status_t tjpeg_coder_get_pack_size(
    const Tjpeg_AllData_t* record, const File_Info_t* jpeg, uint32_t* out_length);
// Writes the plain JPEG with the record's segments into out, which holds
// out_capacity bytes (at least the pack size). Segments of ours already in
// the picture are replaced.
Coder_Status_t tjpeg_coder_pack(
    const Tjpeg_AllData_t* record, const File_Info_t* jpeg, uint8_t* out, uint32_t out_capacity);

// Image version of our segments (2 for files this coder writes).
Coder_Status_t tjpeg_coder_get_image_version(const File_Info_t* file, int* version);
// Checks that the bytes are a JPEG and zero-fills the record.
Coder_Status_t tjpeg_coder_unpack_init(const File_Info_t* file, Tjpeg_AllData_t* record);
// Fills the record from our segments; blocks, tables and nodes are deep
// copies on the C heap that belong to the coder until
// tjpeg_coder_unpack_release. On failure nothing stays allocated and the
// record is zero-filled.
Coder_Status_t tjpeg_coder_unpack(const File_Info_t* file, Tjpeg_AllData_t* record);
// Frees whatever the record points to (blocks, tables, each node; also
// nodes allocated elsewhere with malloc), nulls the pointers and zeroes the
// counts that describe them. Any record is accepted, a zeroed one too.
Coder_Status_t tjpeg_coder_unpack_release(Tjpeg_AllData_t* record);
