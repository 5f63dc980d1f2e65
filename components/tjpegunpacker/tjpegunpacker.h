#pragma once

#include "tjpeg.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <cstdint>

// Reads a radiometric JPEG file into a caller's record through the coder.
// The buffers the coder attaches to the record belong to it until the
// record is released (unpack_release, or the next successful unpack_file
// into the same record).
class TjpegUnpacker : public QObject
{
    Q_OBJECT

public:
    explicit TjpegUnpacker(QObject* parent = nullptr);
    ~TjpegUnpacker() override;

    // 0 read; -1 the file was not readable or is of another version; -2 the
    // coder refused it. The record is replaced only by a file that reads
    // back whole: a refused file leaves it (and what it points to) as it was.
    int unpack_file(const QString& path, Tjpeg_AllData_t* record);
    // The same for a file's bytes already in memory.
    int unpack_data(const uint8_t* bytes, size_t size, Tjpeg_AllData_t* record);
    // The coder's status; frees what an earlier read attached to the record.
    int unpack_release(Tjpeg_AllData_t* record);

    // Writes the image-information members to Qt's debug output.
    void print_image_info() const;

private:
    // The image-information members, at their "not set" values.
    QString version_;
    QString sign_;
    int32_t image_org_type_ = -2000;
    int32_t image_disp_type_ = -2000;
    int32_t image_rotate_ = -2000;
    int32_t image_mir_flip_ = -2000;
    int32_t image_color_switchable_ = -2000;
    int32_t image_cur_color_ = -2000;
};
