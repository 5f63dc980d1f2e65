#pragma once

#include <QFile>
#include <QString>

namespace thermiqa {

// Opens `path` for reading only when it is a regular file (or a link to
// one). A FIFO, a device or a socket named like a picture or a video would
// block the first read or open until another program writes to it: such a
// file is refused without waiting. The check is made on the opened file, so
// a name swapped for a FIFO after a look at it cannot slip through. False
// (with `file` closed) for anything that is not a regular file or cannot be
// opened; `reason` then says which.
bool open_regular_file(QFile* file, const QString& path, QString* reason = nullptr);

} // namespace thermiqa
