#pragma once
// Frame data format codes of the frame source and of radiometric records.

#include <QString>

enum data_format_e {
    DATA_FORMAT_YUV = 1,
    DATA_FORMAT_YUYV = 2,
    DATA_FORMAT_UYVY = 3,
    DATA_FORMAT_RGB = 4,
    DATA_FORMAT_Y8 = 5,
    DATA_FORMAT_Y10 = 6,
    DATA_FORMAT_Y12 = 7,
    DATA_FORMAT_Y14 = 8,
    DATA_FORMAT_Y16 = 9,
    DATA_FORMAT_RGBA = 10,
};

// The name of a code; "UNKNOWN" for every other code.
QString data_format_name(int format);
