/*
 * Loads the camera streaming library when the object is built and looks up each of its functions
 * by name at the moment of use, so a missing symbol fails, and logs, only the call that needs it.
 * scan initialises the library, lists the cameras and copies them into the caller's table.
 * identify opens one camera, reads its chip id and its format list, and the callers close it again
 * afterwards. Each format and frame-rate pair becomes a stream record, and stream_info_filter then
 * trims those records to the pictures the product type allows. sub_id_ keeps the sub id from the
 * last successful chip-id read and is shared by device_info_get, custom_id_get and sub_id_get.
 */
#include "qm310uvctransferbasic.h"

#include "cameralist.h"
#include "logger.h"
#include "thermstream.h"

#include <array>
#include <cstring>

namespace {

// Length of every command request and reply buffer below.
constexpr int kCmdLength = 8;

// The chip-id read: command word 0x8405, low byte first.
std::array<uint8_t, kCmdLength> chip_id_request()
{
    return { 0x05, 0x84, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00 };
}

} // namespace

Qm310UvcTransferBasic::Qm310UvcTransferBasic()
    : library_(QStringLiteral("qm310_basic/libthermstream"))
{
    if (library_.load()) {
        TLOG(camera, debug, "Qm310UvcTransferBasic libthermstraem load success");
        QString version;
        version_get(version);
        TLOG(camera, debug, "Qm310UvcTransferBasic libthermstream version:%s", version.toUtf8().constData());
    } else {
        TLOG(camera, error, "Qm310UvcTransferBasic libthermstraem load fail");
    }
}

template <typename Fn> Fn Qm310UvcTransferBasic::resolve(const char* name)
{
    // The cast assumes that Fn matches the library's real signature; a symbol that cannot be found
    // comes back as null.
    auto fn = reinterpret_cast<Fn>(library_.resolve(name));
    if (fn == nullptr) {
        TLOG(camera, error, "function is null: %s", name);
    }
    return fn;
}

template <typename Fn, typename... Args>
bool Qm310UvcTransferBasic::call(const char* name, const char* error_format, Args... args)
{
    auto fn = resolve<Fn>(name);
    if (fn == nullptr) {
        return false;
    }
    // A status of 0 means success, and any other value is logged through error_format, which must
    // therefore take exactly one %d.
    const int status = fn(args...);
    if (status != 0) {
        TLOG(camera, error, error_format, status);
        return false;
    }
    return true;
}

bool Qm310UvcTransferBasic::scan(basic_device_t* table)
{
    if (table == nullptr) {
        return false;
    }
    // This list is zero-filled on the stack and has room for THERMSTREAM_LIST_MAX entries, the
    // count passed to both the init and release calls.
    camera_list_entry_t list[THERMSTREAM_LIST_MAX] = {};
    // The || chain short-circuits, so the steps run in this order and the first failure stops the
    // rest.
    if (!call<devs_cfg_init_fn>("devs_cfg_init", "func_devs_init error:%d", list, THERMSTREAM_LIST_MAX)
        || !call<uvc_camera_init_fn>("uvc_camera_init", "func_init error:%d")
        || !call<vdcmd_init_fn>("vdcmd_init", "func_vdcmd_reg error:%d")
        || !call<uvc_camera_list_fn>("uvc_camera_list", "func_cam_list error:%d", list)) {
        return false;
    }
    // The table is filled before the release, so scan can return false even after the table has
    // been written.
    camera_list_to_table(list, table);
    return call<devs_cfg_release_fn>(
        "devs_cfg_release", "func_devs_release error:%d", list, THERMSTREAM_LIST_MAX);
}

bool Qm310UvcTransferBasic::identify(
    const basic_device_t& device, const char* open_error, product_type_e& type, camera_info_t& info)
{
    // name stays alive for as long as cfg, which device_cfg_of builds from it.
    std::array<char, 64> name {};
    const device_cfg_t cfg = device_cfg_of(device, name);
    if (!call<uvc_camera_open_same_fn>("uvc_camera_open_same", open_error, &cfg, device.same_idx)) {
        return false;
    }
    // Every failure after a successful open closes the camera, so the camera stays open only when
    // all three steps succeed.
    if (!device_info_get(type)) {
        camera_close();
        return false;
    }
    auto info_get = resolve<uvc_camera_info_get_same_fn>("uvc_camera_info_get_same");
    if (info_get == nullptr) {
        camera_close();
        return false;
    }
    const int status = info_get(&cfg, device.same_idx, &info);
    if (status != 0) {
        camera_close();
        TLOG(camera, error, "func_uvc_camera_info_get error:%d", status);
        return false;
    }
    return true;
}

bool Qm310UvcTransferBasic::product_type_and_stream_info_get(basic_device_t& device, stream_info_t* streams)
{
    if (streams == nullptr) {
        return false;
    }
    // camera_close also calls uvc_camera_release, so the library is initialised again before each
    // identification.
    if (!call<uvc_camera_init_fn>("uvc_camera_init", "func_init error:%d")) {
        return false;
    }
    std::array<char, 64> name {};
    const device_cfg_t cfg = device_cfg_of(device, name);
    TLOG(camera, debug,
        "Qm310UvcTransferBasic::product_type_and_stream_info_get device_cfg:%x,%x,%s,%s,%d,%d,%d", cfg.pid,
        cfg.vid, cfg.name, device.name, device.same_idx, device.reserved, device.default_stream_idx);
    product_type_e type = PRODUCT_UNKNOWN;
    camera_info_t info {};
    if (!identify(device, "func_cam_open_same error:%d", type, info)) {
        return false;
    }
    // Only a complete identification changes the record's product code.
    device.product_code = type;

    // Every (format, frame rate) pair is one stream; the list holds at most 64.
    int count = 0;
    // Formats with zero width or height and rates of zero are skipped, and both loops stop at 64
    // streams. For example, two formats with three nonzero rates each give six streams.
    for (int f = 0; f < THERMSTREAM_FORMAT_MAX && count < kStreamListMax; ++f) {
        const camera_format_t& format = info.formats[f];
        if (format.width == 0 || format.height == 0) {
            continue;
        }
        for (int r = 0; r < THERMSTREAM_RATE_MAX && count < kStreamListMax; ++r) {
            if (format.fps[r] == 0) {
                continue;
            }
            // streams must have room for kStreamListMax entries.
            stream_info_t& stream = streams[count++];
            stream = stream_info_t {};
            stream.valid = 1;
            stream.device = &device;
            text_copy(stream.format, sizeof(stream.format), format.format);
            stream.width = format.width;
            stream.height = format.height;
            // Two bytes per pixel: a 256x384 frame gives 196608.
            stream.image_size = format.width * format.height * 2;
            stream.fps = format.fps[r];
            stream.param = kStreamParam;
        }
    }
    camera_close();
    return true;
}

bool Qm310UvcTransferBasic::stream_info_filter(product_type_e type, stream_info_t* streams)
{
    // A null list counts as success, with nothing to filter.
    if (streams == nullptr) {
        return true;
    }
    const product_info_t& product = product_info(type);
    // All 64 slots are read, so slots past the listed streams must have valid set to 0.
    for (int i = 0; i < kStreamListMax; ++i) {
        stream_info_t& stream = streams[i];
        if (stream.valid == 0) {
            continue;
        }
        const allowed_picture_t* match = nullptr;
        for (int p = 0; p < product.picture_count; ++p) {
            const allowed_picture_t& picture = product.pictures[p];
            // A temp picture fills twice its height in rows. A 256x192 temp picture therefore
            // matches a 256x384 stream; the stream's height becomes 192, its image_size 256*192*2
            // = 98304, and its temp_size the same.
            const uint32_t rows = picture.temp ? picture.height * 2 : picture.height;
            if (picture.width == stream.width && rows == stream.height) {
                match = &picture;
                break;
            }
        }
        if (match == nullptr) {
            stream.valid = 0;
            continue;
        }
        stream.height = match->height;
        stream.temp = match->temp ? 1 : 0;
        stream.image_size = stream.width * match->height * 2;
        stream.temp_size = match->temp ? stream.image_size : 0;
        if (stream.device != nullptr) {
            // Every stream that is kept writes the product's default index into its device, so the
            // last one kept decides the value.
            stream.device->default_stream_idx = product.default_stream_idx;
        }
    }
    return true;
}

bool Qm310UvcTransferBasic::device_info_get(product_type_e& type)
{
    auto read = resolve<standard_cmd_read_fn>("standard_cmd_read");
    if (read == nullptr) {
        return false;
    }
    std::array<uint8_t, kCmdLength> request = chip_id_request();
    std::array<uint8_t, kCmdLength> reply {};
    const int status = read(request.data(), kCmdLength, reply.data());
    if (status != 0) {
        TLOG(camera, error, "Qm310UvcTransferBasic::device_info_get() standard_cmd_read fail! Error code:%d",
            status);
        TLOG(camera, error, "read chip id failed!");
        return false;
    }
    // According to the log line, reply[2] is the sub id and reply[3] the main id. The sub id is
    // cached before the product type is derived from it.
    sub_id_ = reply[2];
    TLOG(camera, debug, "main_id:%x, sub_id:%x", reply[3], reply[2]);
    type = product_type_of_sub_id(sub_id_);
    return true;
}

bool Qm310UvcTransferBasic::camera_close()
{
    // Close comes before release; if the close symbol is missing, release is not attempted either.
    auto close_camera = resolve<uvc_camera_close_fn>("uvc_camera_close");
    if (close_camera == nullptr) {
        return false;
    }
    close_camera();
    auto release = resolve<uvc_camera_release_fn>("uvc_camera_release");
    if (release == nullptr) {
        return false;
    }
    release();
    return true;
}

uint32_t Qm310UvcTransferBasic::sub_id_get() const
{
    return sub_id_;
}

bool Qm310UvcTransferBasic::product_type_get(basic_device_t& device)
{
    if (!call<uvc_camera_init_fn>("uvc_camera_init", "func_init error:%d")) {
        return false;
    }
    std::array<char, 64> name {};
    const device_cfg_t cfg = device_cfg_of(device, name);
    TLOG(camera, debug, "Qm310UvcTransferBasic::product_type_get device_cfg:%x,%x,%s,%d,%d,%d", cfg.pid,
        cfg.vid, cfg.name, device.same_idx, device.reserved, device.default_stream_idx);
    product_type_e type = PRODUCT_UNKNOWN;
    camera_info_t scratch {};
    if (!identify(
            device, "Qm310UvcTransferBasic::product_type_get func_cam_open_same error:%d", type, scratch)) {
        return false;
    }
    camera_close();
    // The product code is written only after the camera has been closed.
    device.product_code = type;
    return true;
}

bool Qm310UvcTransferBasic::custom_id_get(uint8_t* id)
{
    if (id == nullptr) {
        TLOG(camera, error, "Qm310UvcTransferBasic::custom_id_get() error parameter");
        return false;
    }
    // This is the same chip-id request as device_info_get; id must hold two bytes and receives the
    // main id first, then the sub id.
    std::array<uint8_t, kCmdLength> request = chip_id_request();
    std::array<uint8_t, kCmdLength> reply {};
    if (!call<standard_cmd_read_fn>("standard_cmd_read",
            "Qm310UvcTransferBasic::custom_id_get() standard_cmd_read fail! Error code:%d", request.data(),
            kCmdLength, reply.data())) {
        return false;
    }
    id[0] = reply[3];
    id[1] = reply[2];
    sub_id_ = reply[2];
    return true;
}

bool Qm310UvcTransferBasic::version_get(QString& version)
{
    auto get = resolve<libthermstream_version_fn>("libthermstream_version");
    if (get == nullptr) {
        return false;
    }
    const char* text = get();
    // A null version text becomes an empty string.
    version = QString::fromUtf8(text != nullptr ? text : "");
    return true;
}

int Qm310UvcTransferBasic::standard_cmd_read(uint8_t* request, int length, uint8_t* reply)
{
    // Returns the library's raw status, or -1 when the function cannot be found.
    auto read = resolve<standard_cmd_read_fn>("standard_cmd_read");
    if (read == nullptr) {
        return -1;
    }
    return read(request, length, reply);
}
