/*
 * Maps a data_format_e code to its name by table offset from DATA_FORMAT_YUV: code 9 gives "Y16",
 * and 0 or 11 gives "UNKNOWN".
 */
#include "dataformat.h"

QString data_format_name(int format)
{
    static const char* const kNames[]
        = { "YUV", "YUYV", "UYVY", "RGB", "Y8", "Y10", "Y12", "Y14", "Y16", "RGBA" };
    if (format < DATA_FORMAT_YUV || format > DATA_FORMAT_RGBA) {
        return QStringLiteral("UNKNOWN");
    }
    return QString::fromLatin1(kNames[format - DATA_FORMAT_YUV]);
}
