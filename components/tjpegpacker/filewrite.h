#pragma once
// Writing a whole buffer to a file device.

#include <QFileDevice>

// Writes all `size` bytes. Qt reports a short write (a disk that fills up
// part way) as success with fewer bytes and no error, so the rest is written
// again until it goes or the device fails with its cause ("No space left on
// device"), which errorString() then names.
inline bool write_whole(QFileDevice& file, const char* data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const qint64 written = file.write(data + done, size - done);
        if (written <= 0) {
            return false;
        }
        done += written;
    }
    return file.flush();
}
