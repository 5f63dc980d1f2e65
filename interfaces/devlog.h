#pragma once
// Device-side log lines go to the log file and, with the same text, to Qt's
// debug output.

#include "logger.h"

#include <QDebug>

#define DEV_LOG(level, ...)                                                                                  \
    do {                                                                                                     \
        LOG(level, __VA_ARGS__);                                                                             \
        qDebug(__VA_ARGS__);                                                                                 \
    } while (0)
