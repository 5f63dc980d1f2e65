/*
 * Decides which blocks of an opened radiometric record can be believed, and takes the others out
 * of the record. check_record tests each block's size against its width, height and format through
 * block_usable. It then takes the picture size from the infrared block, or from the temperature
 * block where no infrared picture is stored, and refuses damaged temperature planes and oversized
 * fused pictures. drop_unusable_blocks empties the refused blocks and keeps their buffers in
 * DroppedBlocks; restore_dropped_blocks must put them back before the record is released.
 */
#include "recordcheck.h"

#include "dataformat.h"

#include <cstring>

namespace {

enum class BlockKind { Infrared, Temperature, Visible };

// Temperature blocks accept only the four 16-bit grey formats; the other blocks accept any format
// with a fixed byte count a pixel.
bool format_fits(BlockKind kind, int format)
{
    switch (kind) {
    case BlockKind::Temperature:
        // One 16-bit value a pixel.
        return format == DATA_FORMAT_Y10 || format == DATA_FORMAT_Y12 || format == DATA_FORMAT_Y14
            || format == DATA_FORMAT_Y16;
    case BlockKind::Infrared:
    case BlockKind::Visible:
        return data_format_bytes(format) != 0;
    }
    return false;
}

bool block_usable(BlockKind kind, const Tjpeg_DataInfo_t& info, const uint8_t* data)
{
    // A block is refused when it has no data, no size, a side of zero or one above kRecordSideMax,
    // or an unfitting format. Each side at most 4096 keeps the pixel product far inside uint64_t.
    if (data == nullptr || info.data_size == 0 || info.width == 0 || info.height == 0
        || info.width > kRecordSideMax || info.height > kRecordSideMax
        || !format_fits(kind, info.data_format)) {
        return false;
    }
    const uint64_t pixels = uint64_t(info.width) * info.height;
    // The stored size must equal pixels times bytes a pixel. For example, 384 x 288 in Y16 needs
    // 221184 bytes. A Y8 infrared block of that same 221184 bytes fails this test and passes the
    // snapshot case below.
    if (info.data_size == pixels * data_format_bytes(info.data_format)) {
        return true;
    }
    // Snapshots keep their grey picture in a block of two bytes a pixel (the
    // camera's frame layout); its first width x height bytes are the picture.
    return kind == BlockKind::Infrared && info.data_format == DATA_FORMAT_Y8 && info.data_size == pixels * 2;
}

} // namespace

uint32_t data_format_bytes(int format)
{
    switch (format) {
    case DATA_FORMAT_Y8:
        return 1;
    case DATA_FORMAT_YUYV:
    case DATA_FORMAT_UYVY:
    case DATA_FORMAT_Y10:
    case DATA_FORMAT_Y12:
    case DATA_FORMAT_Y14:
    case DATA_FORMAT_Y16:
        return 2;
    case DATA_FORMAT_RGB:
        return 3;
    case DATA_FORMAT_RGBA:
        return 4;
    default:
        return 0; // "YUV" names no layout of its own
    }
}

RecordCheck check_record(const Tjpeg_AllData_t& r)
{
    RecordCheck c;
    c.ir = block_usable(BlockKind::Infrared, r.ir, r.ir_data);
    c.temp = block_usable(BlockKind::Temperature, r.temp, r.temp_data);
    c.vl = block_usable(BlockKind::Visible, r.vl, r.vl_data);

    // Picks the size that the picture and the measurement use. With neither an infrared nor a
    // temperature block usable, the record is refused with usable still false.
    if (c.ir) {
        c.width = r.ir.width;
        c.height = r.ir.height;
    } else if (c.temp) {
        c.width = r.temp.width;
        c.height = r.temp.height;
    } else {
        c.reason = QStringLiteral("no infrared or temperature block of a size that matches its dimensions");
        return c;
    }
    // A stored temperature plane that does not hold what its dimensions
    // claim, or that is not of the picture's size (the measurement reads it
    // at the picture's positions), is damage: the file is refused, not
    // shown without temperatures.
    const bool temp_stored = r.temp.data_size != 0 || r.temp_data != nullptr;
    // A size or a data pointer alone counts as stored, so a pointer with a zero size refuses the
    // file. A whole 320 x 256 plane under a 640 x 512 picture is also refused, because of the size
    // mismatch.
    if (temp_stored && (!c.temp || r.temp.width != c.width || r.temp.height != c.height)) {
        c.temp = false;
        c.reason
            = QStringLiteral("damaged temperature plane of %1 x %2 (%3 bytes, format %4) for a picture of "
                             "%5 x %6")
                  .arg(r.temp.width)
                  .arg(r.temp.height)
                  .arg(static_cast<qulonglong>(r.temp.data_size))
                  .arg(r.temp.data_format)
                  .arg(c.width)
                  .arg(c.height);
        return c;
    }
    // The visible block's own size was checked above. Here only the fused size is limited, and an
    // oversized fusion refuses the whole file.
    if (c.vl) {
        if (r.fusion_width > kRecordSideMax || r.fusion_height > kRecordSideMax) {
            c.reason = QStringLiteral("fused picture of %1 x %2 is larger than %3 x %3")
                           .arg(r.fusion_width)
                           .arg(r.fusion_height)
                           .arg(kRecordSideMax);
            return c;
        }
    }
    c.usable = true;
    return c;
}

namespace {

// Zeroes the descriptor and moves the data pointer into `kept`. The buffer is not freed, because
// it still belongs to the coder.
void drop(Tjpeg_DataInfo_t* info, uint8_t** data, uint8_t** kept)
{
    std::memset(info, 0, sizeof(*info));
    *kept = *data;
    *data = nullptr;
}

} // namespace

// `dropped` is reset first, so only this call's blocks are kept. Accepted blocks stay as they
// were.
void drop_unusable_blocks(Tjpeg_AllData_t* r, const RecordCheck& c, DroppedBlocks* dropped)
{
    *dropped = DroppedBlocks {};
    if (!c.ir) {
        drop(&r->ir, &r->ir_data, &dropped->ir);
    }
    if (!c.temp) {
        drop(&r->temp, &r->temp_data, &dropped->temp);
    }
    if (!c.vl) {
        drop(&r->vl, &r->vl_data, &dropped->vl);
    }
}

// Only the data pointers go back; the dropped descriptors stay zeroed. Clearing `dropped`
// afterwards makes a second restore do nothing.
void restore_dropped_blocks(Tjpeg_AllData_t* r, DroppedBlocks* dropped)
{
    if (dropped->ir != nullptr) {
        r->ir_data = dropped->ir;
    }
    if (dropped->temp != nullptr) {
        r->temp_data = dropped->temp;
    }
    if (dropped->vl != nullptr) {
        r->vl_data = dropped->vl;
    }
    *dropped = DroppedBlocks {};
}
