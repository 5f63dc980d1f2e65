#pragma once
// The log line of the picture-file packer and unpacker: the application log
// at `level` and Qt's debug output get the same text.

#include "logger.h"

#include <QDebug>
#include <QString>

#include <cstdarg>
#include <cstdio>

namespace tjpeg_report {

inline void report(const char* level, const char* format, ...) __attribute__((format(printf, 2, 3)));
inline void report(const char* level, const char* format, ...)
{
    char text[1024] = { 0 };
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    LOG(QString::fromLatin1(level), "%s", text);
    qDebug().noquote() << text;
}

} // namespace tjpeg_report
