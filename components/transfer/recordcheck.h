#pragma once
// What of an opened radiometric record the frame path can use. A file comes
// from outside: its blocks are believed only when their sizes agree with
// their dimensions and format, and its pictures only up to a fixed size. A
// stored temperature plane that is not whole, or not of the picture's size,
// refuses the file: its temperatures are what it is opened for.

#include "tjpeg_alldata.h"

#include <QString>

#include <cstdint>

// Largest width or height of any picture taken from a file.
constexpr uint32_t kRecordSideMax = 4096;

struct RecordCheck
{
    bool usable = false; // false: the file is refused, `reason` says why
    QString reason;
    bool ir = false; // the blocks that may be read
    bool temp = false;
    bool vl = false;
    // Size of the picture and of the measurement: the infrared block's, or
    // the temperature block's where no infrared picture is stored.
    uint32_t width = 0;
    uint32_t height = 0;
};

// Bytes a pixel of a data_format_e code; 0 for a code of no fixed size.
uint32_t data_format_bytes(int format);

RecordCheck check_record(const Tjpeg_AllData_t& record);

// The buffers of the blocks taken out of a record: they still belong to the
// coder and go back into the record before it is released.
struct DroppedBlocks
{
    uint8_t* ir = nullptr;
    uint8_t* temp = nullptr;
    uint8_t* vl = nullptr;
};

// Takes every block that the check did not accept out of the record (an
// empty descriptor and no data pointer), so that every reader of the record
// sees it as absent.
void drop_unusable_blocks(Tjpeg_AllData_t* record, const RecordCheck& check, DroppedBlocks* dropped);
// Puts the dropped buffers back, for the record's release.
void restore_dropped_blocks(Tjpeg_AllData_t* record, DroppedBlocks* dropped);
