/*
 * Drives one camera module through two dynamically loaded libraries, the streaming one and the
 * command one. The constructor loads both and makes the stream handle that every later call
 * passes. open also makes the command handle that the command layer uses. A session runs scan or
 * open, each of which starts the camera layer first, then stream_start, repeated frame_get,
 * stream_stop and close; the destructor deletes the stream handle. Each step returns false when
 * its library function cannot be resolved or reports failure.
 */
#include "qm310uvctransferasic_384_640.h"

#include "cameralist.h"
#include "logger.h"
#include "thermcmd.h"

#include <array>
#include <cstring>

namespace {

constexpr uint16_t kI2cDeviceAddress = 0x0078;
constexpr uint16_t kI2cTimeoutMs = 2000;
constexpr uint16_t kPreviewControlRegister = 0x1D00;

// The version text of a library's version function; false when it is missing.
template <typename Fn> bool version_of(Fn get, QString& version)
{
    // A null function pointer means the symbol was not found. A found function that returns null
    // text still counts as success and yields an empty version.
    if (get == nullptr) {
        return false;
    }
    const char* text = get();
    version = QString::fromUtf8(text != nullptr ? text : "");
    return true;
}

} // namespace

Qm310UvcTransferAsic_384_640::Qm310UvcTransferAsic_384_640()
    : stream_library_(QStringLiteral("qm310_asic_384_640/libthermstream"))
    , cmd_library_(QStringLiteral("qm310_asic_384_640/libthermcmd"))
{
    // Load failures are only logged and construction goes on; later calls then fail wherever their
    // function cannot be resolved.
    if (stream_library_.load()) {
        TLOG(camera, debug, "Qm310UvcTransferAsic_384_640 libthermstraem load success");
        QString version;
        // The version results feed only the log lines; a missing version function leaves the text
        // empty.
        stream_version_get(version);
        TLOG(camera, debug, "Qm310UvcTransferAsic_384_640 libthermstream version:%s",
            version.toUtf8().constData());
    } else {
        TLOG(camera, error, "Qm310UvcTransferAsic_384_640 libthermstraem load failed");
    }
    if (cmd_library_.load()) {
        TLOG(camera, debug, "Qm310UvcTransferAsic_384_640 libthermcmd load success");
        QString version;
        cmd_version_get(version);
        TLOG(camera, debug, "Qm310UvcTransferAsic_384_640 libthermcmd version:%s",
            version.toUtf8().constData());
    } else {
        TLOG(camera, error, "Qm310UvcTransferAsic_384_640 libthermcmd load failed");
    }

    // Without the create function, or when it returns null, stream_handle_ stays null and is still
    // passed to every later library call.
    auto create = resolve<thermstream_create_handle_fn>(stream_library_, "thermstream_create_handle");
    if (create != nullptr) {
        stream_handle_ = create();
        if (stream_handle_ == nullptr) {
            TLOG(camera, error, "func_handle_create error");
        }
    }
}

Qm310UvcTransferAsic_384_640::~Qm310UvcTransferAsic_384_640()
{
    // Runs even when construction made no handle, passing null to the delete function.
    auto destroy = resolve<thermstream_delete_handle_fn>(stream_library_, "thermstream_delete_handle");
    if (destroy != nullptr) {
        destroy(stream_handle_);
    }
    stream_handle_ = nullptr;
}

template <typename Fn> Fn Qm310UvcTransferAsic_384_640::resolve(QLibrary& library, const char* name)
{
    // The symbol is resolved again on each call and nothing is cached; a missing symbol is logged
    // by name and returned as null for the caller to check.
    auto fn = reinterpret_cast<Fn>(library.resolve(name));
    if (fn == nullptr) {
        TLOG(camera, error, "function is null: %s", name);
    }
    return fn;
}

bool Qm310UvcTransferAsic_384_640::log_level_set(int level)
{
    // Only 0, 1 and 2 are accepted; for example, level 0 becomes library level 2 and level 2
    // becomes 0.
    if (level < 0 || level > 2) {
        TLOG(camera, warn, "error level input");
        return false;
    }
    // The libraries count the other way round: 2 is the most verbose.
    const int library_level = 2 - level;
    auto stream_log = resolve<thermstream_log_register_fn>(stream_library_, "thermstream_log_register");
    if (stream_log == nullptr) {
        return false;
    }
    // The streaming library's level is set before the command library is looked up, so a missing
    // command function leaves only the stream side changed.
    stream_log(library_level);
    auto cmd_log = resolve<thermcmd_log_register_fn>(cmd_library_, "thermcmd_log_register");
    if (cmd_log == nullptr) {
        return false;
    }
    cmd_log(library_level);
    return true;
}

bool Qm310UvcTransferAsic_384_640::camera_init()
{
    auto init = resolve<thermstream_camera_init_fn>(stream_library_, "thermstream_camera_init");
    if (init == nullptr) {
        return false;
    }
    // Only a negative status counts as failure; zero and positive ones pass.
    const int status = init(stream_handle_);
    if (status < 0) {
        TLOG(camera, error, "func_init error:%d", status);
        return false;
    }
    return true;
}

bool Qm310UvcTransferAsic_384_640::scan(asic_device_t* table)
{
    // table must hold THERMSTREAM_LIST_MAX records, since camera_list_to_table clears and fills
    // that many.
    if (table == nullptr) {
        return false;
    }
    if (!camera_init()) {
        return false;
    }
    auto list_cameras = resolve<thermstream_camera_list_fn>(stream_library_, "thermstream_camera_list");
    if (list_cameras == nullptr) {
        return false;
    }
    // Zeroed so that positions the library leaves unwritten have pid 0 and are skipped by
    // camera_list_to_table.
    camera_list_entry_t list[THERMSTREAM_LIST_MAX] = {};
    const int status = list_cameras(stream_handle_, list);
    if (status < 0) {
        TLOG(camera, error, "func_cam_list error:%d", status);
        return false;
    }
    camera_list_to_table(list, table);
    return true;
}

bool Qm310UvcTransferAsic_384_640::open(const asic_device_t& device)
{
    if (!camera_init()) {
        return false;
    }
    // The name copy that cfg points at lives in this array, which stays in scope through every
    // call below that reads cfg.
    std::array<char, 64> name {};
    const device_cfg_t cfg = device_cfg_of(device, name);
    TLOG(camera, debug, "Qm310UvcTransferAsic_384_640::open device_cfg:%x,%x,%s,%d,%d,%d", cfg.pid, cfg.vid,
        cfg.name, device.same_idx, device.reserved, device.stream_idx);

    auto open_same
        = resolve<thermstream_camera_open_same_fn>(stream_library_, "thermstream_camera_open_same");
    if (open_same == nullptr) {
        return false;
    }
    // Passes the ids and name in cfg together with the same_idx that scan recorded for this list
    // position.
    int status = open_same(stream_handle_, &cfg, device.same_idx);
    if (status < 0) {
        TLOG(camera, error, "Qm310UvcTransferAsic_384_640::open  func_cam_open_same error:%d", status);
        return false;
    }
    TLOG(camera, debug, "Qm310UvcTransferAsic_384_640::open  func_cam_open_same rst:%d", status);

    // The library keeps every command handle it made; a new one replaces ours.
    auto create_cmd = resolve<thermcmd_create_handle_fn>(cmd_library_, "thermcmd_create_handle");
    if (create_cmd == nullptr) {
        return false;
    }
    // Each open overwrites cmd_handle_ with a new handle; the command layer uses whichever handle
    // the last open made.
    cmd_handle_ = create_cmd(stream_handle_, 1);
    if (cmd_handle_ == nullptr) {
        TLOG(camera, error, "func_handle_create error");
        return false;
    }

    auto info_get = resolve<thermstream_camera_info_get_fn>(stream_library_, "thermstream_camera_info_get");
    if (info_get == nullptr) {
        return false;
    }
    camera_info_t info {};
    // Only the status of this query decides the result, and info itself is not kept. On failure
    // the camera is closed and the stream handle released, each step skipped if its function is
    // missing.
    status = info_get(stream_handle_, &cfg, &info);
    if (status < 0) {
        auto close_camera = resolve<thermstream_camera_close_fn>(stream_library_, "thermstream_camera_close");
        auto release = resolve<thermstream_camera_release_fn>(stream_library_, "thermstream_camera_release");
        if (close_camera != nullptr) {
            close_camera(stream_handle_);
        }
        if (release != nullptr) {
            release(stream_handle_);
        }
        TLOG(camera, error, "func_thermstream_camera_info_get error:%d", status);
        return false;
    }
    return true;
}

bool Qm310UvcTransferAsic_384_640::stream_start(const asic_stream_param_t& param)
{
    // Local copies are bounded to 63 and 15 characters plus a NUL, so the library reads terminated
    // text even when the caller's fields are full.
    std::array<char, 64> name {};
    std::array<char, 16> format {};
    camera_name_copy(name.data(), param.device.name);
    text_copy(format.data(), format.size(), param.format);

    stream_cfg_t stream {};
    stream.pid = param.device.pid;
    stream.vid = param.device.vid;
    stream.name = name.data();
    stream.format = format.data();
    stream.width = param.width;
    // A frame with temperature stacks the temperature half under the picture, so the row count
    // doubles: a 256 x 192 picture with temp set streams 384 rows.
    stream.rows = param.temp != 0 ? param.height * 2 : param.height;
    stream.frame_bytes = param.image_size + param.temp_size;
    stream.fps = param.fps;
    stream.param = param.param;
    stream.reserved = 0;
    TLOG(camera, debug, "Qm310UvcTransferAsic_384_640::stream_start:%s,%d,%d,%d,%d,%d", stream.format,
        stream.width, stream.rows, stream.fps, stream.frame_bytes, stream.param);

    // The callback record is a member, so the address handed to the start call stays valid after
    // this method returns; it carries only the stream handle.
    callback_ = stream_callback_t { stream_handle_, nullptr, nullptr };
    auto start
        = resolve<thermstream_camera_stream_start_fn>(stream_library_, "thermstream_camera_stream_start");
    if (start == nullptr) {
        return false;
    }
    // Unlike camera_init, any nonzero status here is a failure.
    return start(stream_handle_, &stream, &callback_) == 0;
}

bool Qm310UvcTransferAsic_384_640::frame_get(uint8_t* raw)
{
    auto get = resolve<thermstream_frame_get_fn>(stream_library_, "thermstream_frame_get");
    if (get == nullptr) {
        return false;
    }
    // raw must hold a whole frame of the frame_bytes set in stream_start.
    const int status = get(stream_handle_, raw);
    if (status != 0) {
        TLOG(camera, error, "thermstream_frame_get failed! error code = %d", status);
        return false;
    }
    return true;
}

bool Qm310UvcTransferAsic_384_640::stream_stop(uint32_t keep)
{
    auto stream_close
        = resolve<thermstream_camera_stream_close_fn>(stream_library_, "thermstream_camera_stream_close");
    if (stream_close == nullptr) {
        return false;
    }
    const int status = stream_close(stream_handle_, keep);
    if (status != 0) {
        TLOG(camera, error, "thermstream_camera_stream_close(KEEP_CAM_SIDE_PREVIEW) failed! Error code = %d",
            status);
        return false;
    }
    // A nonzero keep closes the stream but leaves the module's own preview running; zero also
    // sends the preview-stop write.
    if (keep != 0) {
        return true;
    }
    return cam_side_preview_stop();
}

bool Qm310UvcTransferAsic_384_640::cam_side_preview_stop()
{
    if (stream_handle_ == nullptr) {
        TLOG(camera, error, "handle is empty");
        return false;
    }
    auto write = resolve<i2c_usb_data_write_fn>(stream_library_, "i2c_usb_data_write");
    if (write == nullptr) {
        return false;
    }
    // Eight fixed bytes written to the preview control register at the module's I2C address, with
    // a 2000 ms timeout.
    uint8_t data[8] = { 0x0F, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00 };
    i2c_request_t request {};
    request.dev_addr = kI2cDeviceAddress;
    request.reg_addr = kPreviewControlRegister;
    request.length = sizeof(data);
    request.data = data;
    request.timeout_ms = kI2cTimeoutMs;
    return write(stream_handle_, &request) == 0;
}

bool Qm310UvcTransferAsic_384_640::close()
{
    auto close_camera = resolve<thermstream_camera_close_fn>(stream_library_, "thermstream_camera_close");
    if (close_camera == nullptr) {
        return false;
    }
    // Close comes before release; a missing close function returns early, so release is then not
    // called.
    close_camera(stream_handle_);
    auto release = resolve<thermstream_camera_release_fn>(stream_library_, "thermstream_camera_release");
    if (release == nullptr) {
        return false;
    }
    release(stream_handle_);
    return true;
}

bool Qm310UvcTransferAsic_384_640::stream_version_get(QString& version)
{
    return version_of(resolve<thermstream_version_fn>(stream_library_, "thermstream_version"), version);
}

bool Qm310UvcTransferAsic_384_640::cmd_version_get(QString& version)
{
    return version_of(resolve<thermcmd_version_fn>(cmd_library_, "thermcmd_version"), version);
}
