#include "tjpegunpacker.h"

#include "logger.h"
#include "regularfile.h"

#include <QDebug>
#include <QFile>

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

namespace {

// A record being read: whatever the coder attached goes with it unless the
// read succeeded and it was handed over.
struct PendingRecord
{
    Tjpeg_AllData_t r;
    PendingRecord() { std::memset(&r, 0, sizeof(r)); }
    ~PendingRecord() { tjpeg_coder_unpack_release(&r); }
    PendingRecord(const PendingRecord&) = delete;
    PendingRecord& operator=(const PendingRecord&) = delete;
};

// The largest file taken for a radiometric picture: several times what the
// biggest picture with all three data blocks needs. A larger file is refused
// before it is read.
constexpr qint64 kMaxPictureBytes = 128LL * 1024 * 1024;
// Markers walked before the first scan at most; a picture of ours has a few
// dozen.
constexpr int kMaxHeaderSegments = 4096;

// Whether the file starts as a JPEG does: SOI, then well-formed segments up
// to the first scan, each within the file. Only the markers and lengths are
// read, so a large file of another kind is refused at once.
bool has_jpeg_header(QFile& file, qint64 size)
{
    uchar head[4] = {};
    if (file.read(reinterpret_cast<char*>(head), 2) != 2 || head[0] != 0xFF || head[1] != 0xD8) {
        return false;
    }
    qint64 at = 2;
    for (int segment = 0; segment < kMaxHeaderSegments; ++segment) {
        // Fill bytes (0xFF) may stand before a marker.
        char byte = 0;
        if (!file.seek(at) || !file.getChar(&byte) || uchar(byte) != 0xFF) {
            return false;
        }
        do {
            if (!file.getChar(&byte)) {
                return false;
            }
        } while (uchar(byte) == 0xFF);
        const uchar marker = uchar(byte);
        if (marker == 0xDA) {
            return true;
        }
        if (marker == 0x00 || marker == 0xD8 || marker == 0xD9) {
            return false;
        }
        at = file.pos();
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            continue;
        }
        if (file.read(reinterpret_cast<char*>(head), 2) != 2) {
            return false;
        }
        const qint64 length = (qint64(head[0]) << 8) | head[1];
        if (length < 2 || length > size - at) {
            return false;
        }
        at += length;
    }
    return false;
}

} // namespace

TjpegUnpacker::TjpegUnpacker(QObject* parent)
    : QObject(parent)
{
    tjpeg_log_register(0);
    TLOG(radiometric, debug, "%s", tjpeg_coder_version());
}

TjpegUnpacker::~TjpegUnpacker() = default;

int TjpegUnpacker::unpack_file(const QString& path, Tjpeg_AllData_t* record)
{
    if (record == nullptr) {
        TLOG(radiometric, error, "TjpegUnpacker::unpack_file record is a null pointer");
        return -1;
    }
    // Reading only: a write-protected file is analysed as well. Only a
    // regular file: a FIFO or a device would hold the window until someone
    // writes to it.
    QFile file;
    QString reason;
    if (!thermiqa::open_regular_file(&file, path, &reason)) {
        TLOG(radiometric, debug, "TjpegUnpacker::unpack_file %s: %s", path.toUtf8().constData(),
            reason.toUtf8().constData());
        TLOG(radiometric, error, "open file failed");
        return -1;
    }
    const qint64 size = file.size();
    if (size <= 0 || size > static_cast<qint64>(UINT32_MAX)) {
        TLOG(radiometric, error, "open file failed");
        return -1;
    }
    // Checked before the whole file is read on the window's thread: a
    // large file that is no picture is refused without reading it.
    if (size > kMaxPictureBytes || !has_jpeg_header(file, size) || !file.seek(0)) {
        TLOG(radiometric, error, "TjpegUnpacker::unpack_file %s is no radiometric picture (%lld bytes)",
            path.toUtf8().constData(), static_cast<long long>(size));
        return -2;
    }
    std::unique_ptr<uint8_t[]> bytes(new (std::nothrow) uint8_t[static_cast<size_t>(size)]);
    if (!bytes) {
        TLOG(radiometric, error, "there is no more space!\n");
        return -1;
    }
    if (file.read(reinterpret_cast<char*>(bytes.get()), size) != size) {
        TLOG(radiometric, error, "open file failed");
        return -1;
    }
    file.close();
    return unpack_data(bytes.get(), static_cast<size_t>(size), record);
}

int TjpegUnpacker::unpack_data(const uint8_t* bytes, size_t size, Tjpeg_AllData_t* record)
{
    if (record == nullptr || bytes == nullptr || size == 0 || size > UINT32_MAX) {
        TLOG(radiometric, error, "TjpegUnpacker::unpack_data no file data or no record");
        return -1;
    }
    File_Info_t info;
    std::memset(&info, 0, sizeof(info));
    info.data = const_cast<uint8_t*>(bytes);
    info.length = static_cast<uint32_t>(size);

    int version = 0;
    if (tjpeg_coder_get_image_version(&info, &version) != TJPEG_OK) {
        version = 0;
    }
    // The file is read into a record of its own; the caller's record is
    // released and replaced only once the file has read back whole.
    PendingRecord pending;
    const Coder_Status_t init = tjpeg_coder_unpack_init(&info, &pending.r);
    if (init != TJPEG_OK) {
        TLOG(radiometric, error, "tjpeg_coder_unpack_init FAILED! result %d", static_cast<int>(init));
        return -2;
    }
    if (version != 2) {
        TLOG(radiometric, error, "tjpeg coder version is wrong! version type %d", version);
        return -1;
    }
    const Coder_Status_t st = tjpeg_coder_unpack(&info, &pending.r);
    if (st != TJPEG_OK) {
        TLOG(radiometric, error, "tjpeg_coder_unpack FAILED! result %d", static_cast<int>(st));
        return -2;
    }
    tjpeg_coder_unpack_release(record);
    std::memcpy(record, &pending.r, sizeof(*record));
    std::memset(&pending.r, 0, sizeof(pending.r));
    return 0;
}

int TjpegUnpacker::unpack_release(Tjpeg_AllData_t* record)
{
    return static_cast<int>(tjpeg_coder_unpack_release(record));
}

void TjpegUnpacker::print_image_info() const
{
    TLOG(radiometric, debug, "// --------------- IMAGE INFO");
    TLOG(radiometric, debug, "%s", qUtf8Printable(thermiqa::plain_text(true, "tjpeg_version = ", version_)));
    TLOG(radiometric, debug, "%s", qUtf8Printable(thermiqa::plain_text(true, "tjpeg_sign = ", sign_)));
    TLOG(radiometric, debug, "%s",
        qUtf8Printable(thermiqa::plain_text(true, "image_org_type = ", image_org_type_)));
    TLOG(radiometric, debug, "%s",
        qUtf8Printable(thermiqa::plain_text(true, "image_disp_type = ", image_disp_type_)));
    TLOG(radiometric, debug, "%s",
        qUtf8Printable(thermiqa::plain_text(true, "image_rotate = ", image_rotate_)));
    TLOG(radiometric, debug, "%s",
        qUtf8Printable(thermiqa::plain_text(true, "image_mir_flip = ", image_mir_flip_)));
    TLOG(radiometric, debug, "%s",
        qUtf8Printable(thermiqa::plain_text(true, "image_color_switchable = ", image_color_switchable_)));
    TLOG(radiometric, debug, "%s",
        qUtf8Printable(thermiqa::plain_text(true, "image_cur_color = ", image_cur_color_)));
}
