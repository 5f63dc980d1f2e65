// The camera driver's command layer: each operation is one call of the
// command library with the command handle of the last open, except the vendor
// register commands, which go over the streaming library's I2C calls.

#include "qm310uvctransferasic_384_640.h"

#include "logger.h"

#include <QFile>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// The module's I2C address and timeout, used by every register transfer in this file; the driver's
// preview-stop write uses the same pair.
constexpr uint16_t kI2cDeviceAddress = 0x0078;
constexpr uint16_t kI2cTimeoutMs = 2000;
// A vendor command goes out in two 8-byte halves, to the head and tail registers, and its reply is
// read back from the reply register, at most kVdcmdReplyMax bytes.
constexpr uint16_t kVdcmdHeadRegister = 0x9D00;
constexpr uint16_t kVdcmdTailRegister = 0x1D08;
constexpr uint16_t kVdcmdReplyRegister = 0x1D10;
constexpr uint32_t kVdcmdReplyMax = 248;
// Buffer sizes that the device-info and sensor-id calls fill.
constexpr int kDeviceInfoBytes = 100;
constexpr int kSensorIdBytes = 10;
// Kelvin-to-Celsius offset for TPD properties 1 and 2; kTpdStep is the module's step for
// properties 0, 3 and 4.
constexpr double kKelvinOffset = 273.15;
constexpr float kTpdStep = 0.0078125f; // 1/128

// Writes big-endian: 0x1234 becomes bytes 0x12, 0x34.
void put_be16(uint8_t* at, uint16_t value)
{
    at[0] = static_cast<uint8_t>(value >> 8);
    at[1] = static_cast<uint8_t>(value);
}

// Big-endian as well: 0x01020304 becomes 0x01, 0x02, 0x03, 0x04.
void put_be32(uint8_t* at, uint32_t value)
{
    at[0] = static_cast<uint8_t>(value >> 24);
    at[1] = static_cast<uint8_t>(value >> 16);
    at[2] = static_cast<uint8_t>(value >> 8);
    at[3] = static_cast<uint8_t>(value);
}

// Every request targets the same device address with the same timeout; only the register, length
// and buffer vary.
i2c_request_t i2c_request(uint16_t reg_addr, uint16_t length, uint8_t* data)
{
    i2c_request_t request {};
    request.dev_addr = kI2cDeviceAddress;
    request.reg_addr = reg_addr;
    request.length = length;
    request.data = data;
    request.timeout_ms = kI2cTimeoutMs;
    return request;
}

// A TPD value to send; false when it does not fit the module's 16 bits.
bool tpd_device_value(double value, uint16_t* out)
{
    // NaN, infinities, negatives and anything above 65535 are refused; accepted values are
    // truncated to 16 bits, so 298.0 gives 298.
    if (!std::isfinite(value) || value < 0.0 || value > std::numeric_limits<uint16_t>::max()) {
        return false;
    }
    *out = static_cast<uint16_t>(value);
    return true;
}

// True for a zero status; otherwise logs it with `error_format`.
bool status_ok(int status, const char* error_format)
{
    // The format must take the status as its one int argument.
    if (status != 0) {
        TLOG(commands, error, error_format, status);
        return false;
    }
    return true;
}

// The same lookup as the driver's resolve, but logged under the commands channel; it is used
// directly for the streaming library's I2C functions.
template <typename Fn> Fn library_fn(QLibrary& library, const char* name)
{
    auto fn = reinterpret_cast<Fn>(library.resolve(name));
    if (fn == nullptr) {
        TLOG(commands, error, "function is null: %s", name);
    }
    return fn;
}

} // namespace

template <typename Fn> Fn Qm310UvcTransferAsic_384_640::cmd_fn(const char* name)
{
    return library_fn<Fn>(cmd_library_, name);
}

template <typename Fn, typename... Args>
bool Qm310UvcTransferAsic_384_640::cmd_call(const char* function, const char* error_format, Args... args)
{
    // The handle of the last open goes first, then args in order; cmd_handle_ stays null until an
    // open succeeds in making one.
    auto fn = cmd_fn<Fn>(function);
    if (fn == nullptr) {
        return false;
    }
    // Only status 0 counts as success; anything else is logged through error_format.
    return status_ok(fn(cmd_handle_, args...), error_format);
}

bool Qm310UvcTransferAsic_384_640::value_get(const char* function, const char* log_name, uint32_t* value)
{
    auto fn = cmd_fn<thermcmd_value_fn>(function);
    if (fn == nullptr) {
        return false;
    }
    uint16_t device_value = 0;
    // The library's second argument selects the direction: 1 reads into the 16-bit value, and 0
    // writes it, as value_set passes.
    const int status = fn(cmd_handle_, 1, &device_value);
    if (status != 0) {
        TLOG(commands, error, "%s(get) failed:%d", log_name, status);
        return false;
    }
    *value = device_value;
    return true;
}

bool Qm310UvcTransferAsic_384_640::value_set(const char* function, const char* log_name, int value)
{
    auto fn = cmd_fn<thermcmd_value_fn>(function);
    if (fn == nullptr) {
        return false;
    }
    // Only the low 16 bits are sent: 70000 becomes 4464, and -1 becomes 65535.
    uint16_t device_value = static_cast<uint16_t>(value);
    const int status = fn(cmd_handle_, 0, &device_value);
    if (status != 0) {
        TLOG(commands, error, "%s(set) failed:%d", log_name, status);
        return false;
    }
    return true;
}

bool Qm310UvcTransferAsic_384_640::restore_def_algorithm_param()
{
    return cmd_call<thermcmd_plain_fn>(
        "basic_restore_def_algorithm_param", "basic_restore_def_algorithm_param failed:%d");
}

bool Qm310UvcTransferAsic_384_640::algorithm_param_save()
{
    return cmd_call<thermcmd_plain_fn>("basic_algorithm_param_save", "basic_algorithm_param_save failed:%d");
}

bool Qm310UvcTransferAsic_384_640::shutter_update()
{
    return cmd_call<thermcmd_plain_fn>("basic_shutter_update", "basic_shutter_update failed:%d");
}

bool Qm310UvcTransferAsic_384_640::shutter_manual_switch()
{
    // Passes a fixed switch argument of 1.
    return cmd_call<thermcmd_switch_fn>(
        "test_shutter_manual_switch", "test_shutter_manual_switch failed:%d", 1);
}

namespace {

// The library function of an automatic-shutter parameter; null for a type
// without one.
const char* auto_shutter_function(int32_t type)
{
    // Type 3 and any other unlisted value have no function, so both get and set refuse them.
    switch (type) {
    case FFC_AUTO_ONOFF:
        return "basic_auto_shutter_onoff";
    case FFC_AUTO_MIN_INTERVAL:
        return "basic_auto_shutter_min_interval";
    case FFC_AUTO_MAX_INTERVAL:
        return "basic_auto_shutter_max_interval";
    case FFC_AUTO_VTEMP_THRESHOLD:
        return "basic_auto_shutter_vtemp_threshold";
    default:
        return nullptr;
    }
}

} // namespace

bool Qm310UvcTransferAsic_384_640::auto_shutter_get(ffc_auto_params_t* params)
{
    if (params == nullptr) {
        return false;
    }
    const char* function = auto_shutter_function(params->type);
    if (function == nullptr) {
        return false;
    }
    // The library writes 16 bits; the record's field is 32 and holds exactly them.
    params->value = 0;
    uint32_t value = 0;
    // The function name doubles as the log name for failures.
    if (!value_get(function, function, &value)) {
        return false;
    }
    params->value = value;
    return true;
}

bool Qm310UvcTransferAsic_384_640::auto_shutter_set(const ffc_auto_params_t* params)
{
    if (params == nullptr) {
        return false;
    }
    const char* function = auto_shutter_function(params->type);
    if (function == nullptr) {
        return false;
    }
    // The 32-bit field is cast to int and then cut to 16 bits by value_set.
    return value_set(function, function, static_cast<int>(params->value));
}

bool Qm310UvcTransferAsic_384_640::gain_get(gain_e* gain)
{
    uint32_t value = 0;
    // gain is checked before the read, so a null pointer never reaches the library.
    if (gain == nullptr || !value_get("basic_prop_tpd_sel_gain", "basic_prop_tpd_sel_gain", &value)) {
        return false;
    }
    *gain = static_cast<gain_e>(value);
    return true;
}

bool Qm310UvcTransferAsic_384_640::gain_set(gain_e gain)
{
    return value_set("basic_prop_tpd_sel_gain", "basic_prop_tpd_sel_gain", static_cast<int>(gain));
}

bool Qm310UvcTransferAsic_384_640::palette_get(int* index)
{
    auto fn = cmd_fn<thermcmd_value_fn>("basic_pseudo_color");
    if (fn == nullptr || index == nullptr) {
        return false;
    }
    uint16_t value = 0;
    // Unlike value_get, a failed read here is not logged.
    if (fn(cmd_handle_, 1, &value) != 0) {
        return false;
    }
    // The module counts its palettes from 1; 0 stays 0.
    *index = value >= 1 ? value - 1 : 0;
    return true;
}

bool Qm310UvcTransferAsic_384_640::palette_set(int index)
{
    auto fn = cmd_fn<thermcmd_value_fn>("basic_pseudo_color");
    if (fn == nullptr) {
        return false;
    }
    // Indices 1 and up are sent plus one, so 2 becomes 3; 0 and negative indices send 0.
    uint16_t value = static_cast<uint16_t>(index >= 1 ? index + 1 : 0);
    return fn(cmd_handle_, 0, &value) == 0;
}

bool Qm310UvcTransferAsic_384_640::y16_preview_set(int source_code)
{
    // source_code is passed as given, with no mapping here.
    return cmd_call<thermcmd_y16_preview_fn>("basic_y16_preview", "basic_y16_preview failed:%d", source_code);
}

bool Qm310UvcTransferAsic_384_640::image_params_get_brightness(uint32_t* value)
{
    // A null out-pointer fails before any library call; the same holds for every image-parameter
    // get below.
    return value != nullptr
        && value_get("basic_image_params_brightness", "basic_image_params_brightness", value);
}

bool Qm310UvcTransferAsic_384_640::image_params_set_brightness(int value)
{
    return value_set("basic_image_params_brightness", "basic_image_params_brightness", value);
}

bool Qm310UvcTransferAsic_384_640::image_params_get_contrast(uint32_t* value)
{
    return value != nullptr && value_get("basic_image_params_contrast", "basic_image_params_contrast", value);
}

bool Qm310UvcTransferAsic_384_640::image_params_set_contrast(int value)
{
    return value_set("basic_image_params_contrast", "basic_image_params_contrast", value);
}

bool Qm310UvcTransferAsic_384_640::image_params_get_dde(uint32_t* value)
{
    return value != nullptr && value_get("basic_image_params_dde", "basic_basic_image_params_dde", value);
}

bool Qm310UvcTransferAsic_384_640::image_params_set_dde(int value)
{
    return value_set("basic_image_params_dde", "basic_basic_image_params_dde", value);
}

bool Qm310UvcTransferAsic_384_640::image_params_get_snr(uint32_t* value)
{
    return value != nullptr && value_get("test_image_params_snr", "basic_test_image_params_snr", value);
}

bool Qm310UvcTransferAsic_384_640::image_params_set_snr(int value)
{
    return value_set("test_image_params_snr", "basic_test_image_params_snr", value);
}

bool Qm310UvcTransferAsic_384_640::image_params_get_tnr(uint32_t* value)
{
    return value != nullptr && value_get("test_image_params_tnr", "basic_test_image_params_tnr", value);
}

bool Qm310UvcTransferAsic_384_640::image_params_set_tnr(int value)
{
    return value_set("test_image_params_tnr", "basic_test_image_params_tnr", value);
}

bool Qm310UvcTransferAsic_384_640::image_params_get_agc_mode(uint32_t* value)
{
    return value != nullptr
        && value_get("adv_image_params_agc_mode", "basic_adv_image_params_agc_mode", value);
}

bool Qm310UvcTransferAsic_384_640::image_params_set_agc_mode(int value)
{
    return value_set("adv_image_params_agc_mode", "basic_adv_image_params_agc_mode", value);
}

bool Qm310UvcTransferAsic_384_640::image_params_get_agc_en(bool* enable)
{
    uint32_t value = 0;
    if (enable == nullptr
        || !value_get("test_image_params_agc_onoff", "basic_test_image_params_agc_onoff", &value)) {
        return false;
    }
    *enable = value != 0;
    return true;
}

bool Qm310UvcTransferAsic_384_640::image_params_set_agc_en(uint8_t enable)
{
    // Any nonzero enable is sent as 1.
    return value_set("test_image_params_agc_onoff", "basic_test_image_params_agc_onoff", enable != 0 ? 1 : 0);
}

bool Qm310UvcTransferAsic_384_640::image_params_set_zoom_center_factor(float factor)
{
    // The float factor goes to the library unconverted.
    return cmd_call<thermcmd_zoom_fn>(
        "basic_zoom_center_factor_set", "basic_basic_zoom_center_factor_set failed:%d", factor);
}

// Shared by both mirror/flip getters and both setters; a value above 3 is treated as a failed
// read.
bool Qm310UvcTransferAsic_384_640::mirror_flip_get(uint16_t* value)
{
    uint32_t device_value = 0;
    if (!value_get("basic_image_mirror_flip", "basic_image_mirror_flip", &device_value)) {
        return false;
    }
    // Flip in bit 0, mirror in bit 1; nothing else is valid.
    if (device_value > 3) {
        TLOG(commands, error, "basic_image_mirror_flip(get) wrong data");
        return false;
    }
    *value = static_cast<uint16_t>(device_value);
    return true;
}

bool Qm310UvcTransferAsic_384_640::mirror_flip_update(uint16_t bit, uint8_t enable, const char* read_error)
{
    uint16_t value = 0;
    // Read-modify-write: the other bit is kept from the module's present value, so a failed read
    // writes nothing.
    if (!mirror_flip_get(&value)) {
        TLOG(commands, error, "%s", read_error);
        return false;
    }
    // For example, with present value 3, bit 2 and enable 0, the mask 3 & ~2 = 1 keeps flip and
    // gives 1; enable 1 instead gives 3.
    const uint16_t next = static_cast<uint16_t>((value & (3 & ~bit)) | (enable != 0 ? bit : 0));
    return value_set("basic_image_mirror_flip", "basic_image_mirror_flip", next);
}

bool Qm310UvcTransferAsic_384_640::image_params_get_mirror_en(bool* enable)
{
    uint16_t value = 0;
    if (enable == nullptr || !mirror_flip_get(&value)) {
        return false;
    }
    *enable = (value & 2) != 0;
    return true;
}

bool Qm310UvcTransferAsic_384_640::image_params_get_flip_en(bool* enable)
{
    uint16_t value = 0;
    if (enable == nullptr || !mirror_flip_get(&value)) {
        return false;
    }
    *enable = (value & 1) != 0;
    return true;
}

bool Qm310UvcTransferAsic_384_640::image_params_set_mirror_en(uint8_t enable)
{
    return mirror_flip_update(2, enable, "image_params_get_mirror_en() failed!");
}

bool Qm310UvcTransferAsic_384_640::image_params_set_flip_en(uint8_t enable)
{
    return mirror_flip_update(1, enable, "image_params_get_flip_en() failed!");
}

bool Qm310UvcTransferAsic_384_640::fw_ver_get(QString* version)
{
    auto fn = cmd_fn<thermcmd_device_info_fn>("basic_get_device_info");
    if (fn == nullptr || version == nullptr) {
        return false;
    }
    uint8_t buffer[kDeviceInfoBytes] = {};
    // Selector 0 asks for the version, 1 for the part number and 2 for the serial number, as the
    // three getters pass.
    const int status = fn(cmd_handle_, 0, buffer);
    TLOG(commands, debug, "Qm310UvcTransferAsic_384_640::fw_ver_get:%X,%X,%X,%X", buffer[0], buffer[1],
        buffer[2], buffer[3]);
    // Written before the status is known: a failed read leaves what the library wrote.
    *version = QStringLiteral("%1.%2").arg(buffer[1]).arg(buffer[0]);
    // The version text built above is byte 1, a dot, then byte 0, both in decimal: byte 1 = 2 and
    // byte 0 = 5 give "2.5".
    return status_ok(status, "basic_get_device_info(get_version) failed:%d");
}

bool Qm310UvcTransferAsic_384_640::pn_get(QString* part_number)
{
    auto fn = cmd_fn<thermcmd_device_info_fn>("basic_get_device_info");
    if (fn == nullptr || part_number == nullptr) {
        return false;
    }
    uint8_t buffer[kDeviceInfoBytes] = {};
    const int status = fn(cmd_handle_, 1, buffer);
    // The text ends at the first NUL, or after all 100 bytes if there is none; it replaces the old
    // contents of part_number and is set even when the status reports failure.
    const char* text = reinterpret_cast<const char*>(buffer);
    *part_number = QString::fromLocal8Bit(text, static_cast<int>(strnlen(text, sizeof(buffer))));
    return status_ok(status, "basic_get_device_info(get_pn) failed:%d");
}

bool Qm310UvcTransferAsic_384_640::sn_get(QString* serial_number)
{
    auto fn = cmd_fn<thermcmd_device_info_fn>("basic_get_device_info");
    if (fn == nullptr || serial_number == nullptr) {
        return false;
    }
    uint8_t buffer[kDeviceInfoBytes] = {};
    const int status = fn(cmd_handle_, 2, buffer);
    const char* text = reinterpret_cast<const char*>(buffer);
    // Appends to whatever serial_number already holds rather than replacing it, and does so before
    // the status check.
    serial_number->append(QString::fromLatin1(text, static_cast<int>(strnlen(text, sizeof(buffer)))));
    return status_ok(status, "basic_get_device_info(get_sn) failed:%d");
}

bool Qm310UvcTransferAsic_384_640::sensor_id_get(QString* sensor_id)
{
    auto fn = cmd_fn<thermcmd_read_id_fn>("test_ir_read_id");
    if (fn == nullptr || sensor_id == nullptr) {
        return false;
    }
    uint8_t buffer[kSensorIdBytes] = {};
    const int status = fn(cmd_handle_, buffer);
    if (status != 0) {
        TLOG(commands, error, "test_ir_read_id() failed:%d", status);
        return false;
    }
    // Only bytes 6 to 9 are used, each appended as a decimal number with no separator: bytes 1, 2,
    // 30, 4 give "12304".
    for (int i = 6; i < kSensorIdBytes; ++i) {
        sensor_id->append(QString::number(buffer[i]));
    }
    return true;
}

bool Qm310UvcTransferAsic_384_640::vtemp_get(QString* vtemp)
{
    auto fn = cmd_fn<thermcmd_vtemp_fn>("test_cur_vtemp_get");
    if (fn == nullptr || vtemp == nullptr) {
        return false;
    }
    uint16_t value = 0;
    const int status = fn(cmd_handle_, &value);
    if (status != 0) {
        TLOG(commands, error, "test_cur_vtemp_get() failed:%d", status);
        return false;
    }
    // Appends the raw 16-bit value in decimal with no conversion.
    vtemp->append(QString::number(value));
    return true;
}

bool Qm310UvcTransferAsic_384_640::tpd_params_get(tpd_prop_t* prop)
{
    // Types outside 0 to 4 are refused before any library call.
    if (prop == nullptr || prop->type < 0 || prop->type > 4) {
        return false;
    }
    auto fn = cmd_fn<thermcmd_tpd_get_fn>("test_get_prop_tpd_params");
    if (fn == nullptr) {
        return false;
    }
    uint16_t value = 0;
    const int status = fn(cmd_handle_, prop->type, &value);
    // The field is written whatever the status; the status decides the result.
    switch (prop->type) {
    case 0:
        // Properties 0, 3 and 4 are scaled by 1/128: 256 becomes 2.0.
        prop->prop0 = value * kTpdStep;
        break;
    case 1:
        // Properties 1 and 2 are taken as Kelvin: 300 becomes 26.85 degrees Celsius.
        prop->prop1 = static_cast<float>(value - kKelvinOffset);
        break;
    case 2:
        prop->prop2 = static_cast<float>(value - kKelvinOffset);
        break;
    case 3:
        prop->prop3 = value * kTpdStep;
        break;
    default:
        prop->prop4 = value * kTpdStep;
        break;
    }
    return status_ok(status, "test_get_prop_tpd_params(get) failed:%d");
}

bool Qm310UvcTransferAsic_384_640::tpd_params_set(tpd_prop_t prop)
{
    double device_value = 0.0;
    switch (prop.type) {
    case 1:
        // Adds 273.15, then truncates toward zero: 25.0 becomes 298.
        device_value = std::trunc(prop.prop1 + kKelvinOffset);
        break;
    case 2:
        device_value = std::trunc(prop.prop2 + kKelvinOffset);
        break;
    case 3:
        // Floors the scaled value: 1.5 becomes 192, and 1.51 becomes 193 because 1.51 * 128 =
        // 193.28.
        device_value = std::floor(prop.prop3 * 128.0);
        break;
    case 4:
        device_value = std::floor(prop.prop4 * 128.0);
        break;
    default:
        return false; // property 0 is read-only here
    }
    uint16_t value = 0;
    // A value that does not fit 0 to 65535, such as a prop1 of -300, which gives -26, is refused
    // without a library call.
    if (!tpd_device_value(device_value, &value)) {
        TLOG(commands, error, "test_set_prop_tpd_params(set) value out of range:%d", prop.type);
        return false;
    }
    return cmd_call<thermcmd_tpd_set_fn>(
        "test_set_prop_tpd_params", "test_set_prop_tpd_params(set) failed:%d", prop.type, value);
}

bool Qm310UvcTransferAsic_384_640::tpd_frame_temp_info_get(tpd_frame_temp_info_t* info)
{
    auto fn = cmd_fn<thermcmd_frame_temp_info_fn>("basic_tpd_get_frame_temp_info");
    if (fn == nullptr || info == nullptr) {
        return false;
    }
    const int status = fn(cmd_handle_, info);
    return status_ok(status, "basic_tpd_get_frame_temp_info(get) failed:%d");
}

bool Qm310UvcTransferAsic_384_640::firmware_download(QString path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        TLOG(commands, error, "Qm310UvcTransferAsic_384_640::firmware_download fw_data file(%s)open failed",
            path.toUtf8().constData());
        return false;
    }
    // The whole file is read into memory and sent in one call, with its size passed as 32 bits.
    QByteArray data = file.readAll();
    file.close();
    // An unreadable file and an empty one both fail before the library is called.
    if (data.isEmpty()) {
        TLOG(commands, error, "Qm310UvcTransferAsic_384_640::firmware_download fw_data is empty!");
        return false;
    }
    return cmd_call<thermcmd_update_fw_fn>("basic_update_fw", "basic_update_fw failed:%d",
        reinterpret_cast<uint8_t*>(data.data()), static_cast<uint32_t>(data.size()));
}

bool Qm310UvcTransferAsic_384_640::i2c_data_write(i2c_request_t* request)
{
    auto write = library_fn<i2c_usb_data_write_fn>(stream_library_, "i2c_usb_data_write");
    // These two use the streaming library and the stream handle rather than the command handle;
    // only status 0 is success.
    return write != nullptr && write(stream_handle_, request) == 0;
}

bool Qm310UvcTransferAsic_384_640::i2c_data_read(i2c_request_t* request)
{
    auto read = library_fn<i2c_usb_data_read_fn>(stream_library_, "i2c_usb_data_read");
    return read != nullptr && read(stream_handle_, request) == 0;
}

bool Qm310UvcTransferAsic_384_640::vdcmd_transfer(uint8_t* command, uint16_t argument, uint32_t param_b,
    uint32_t param_c, uint32_t reply_length, uint8_t* reply)
{
    // The checks run before any byte of command is changed, so a refused call leaves the caller's
    // buffer as it was.
    if (command == nullptr) {
        TLOG(commands, error, "parameter error");
        return false;
    }
    if (stream_handle_ == nullptr) {
        TLOG(commands, error, "handle is empty");
        return false;
    }
    if (reply_length > kVdcmdReplyMax) {
        TLOG(commands, error, "data length out of the limitation");
        return false;
    }
    if (reply_length > 0 && reply == nullptr) {
        TLOG(commands, error, "parameter error");
        return false;
    }
    // Fills bytes 2-3 with argument, 4-7 with param_b, 8-11 with param_c and, when reply_length is
    // nonzero, 12-15 with it, all big-endian; with a zero reply_length, bytes 12-15 stay as the
    // caller set them.
    put_be16(command + 2, argument);
    put_be32(command + 4, param_b);
    put_be32(command + 8, param_c);
    if (reply_length != 0) {
        put_be32(command + 12, reply_length);
    }
    // The head goes out before the tail, and the reply is read only after both writes succeed; a
    // failed write returns at once.
    i2c_request_t head = i2c_request(kVdcmdHeadRegister, 8, command);
    if (!i2c_data_write(&head)) {
        return false;
    }
    i2c_request_t tail = i2c_request(kVdcmdTailRegister, 8, command + 8);
    if (!i2c_data_write(&tail)) {
        return false;
    }
    // With reply_length 0 the read still runs, with length 0.
    i2c_request_t answer = i2c_request(kVdcmdReplyRegister, static_cast<uint16_t>(reply_length), reply);
    return i2c_data_read(&answer);
}

bool Qm310UvcTransferAsic_384_640::vdcmd_read(
    uint16_t command_word, uint32_t param_b, uint32_t param_c, uint16_t* results, int count)
{
    uint8_t command[16] = {};
    // The command word goes low byte first, unlike the big-endian fields that vdcmd_transfer
    // writes: 0x8911 becomes bytes 0x11, 0x89.
    command[0] = static_cast<uint8_t>(command_word);
    command[1] = static_cast<uint8_t>(command_word >> 8);
    // 14 bytes hold up to 7 results, the most any caller asks for; reply_length is count * 2.
    uint8_t reply[14] = {};
    const bool ok = vdcmd_transfer(command, 0, param_b, param_c, static_cast<uint32_t>(count * 2), reply);
    // The results are stored whatever the transfer gave; its result is returned.
    for (int i = 0; i < count; ++i) {
        // Each result is read big-endian from two reply bytes: 0x01, 0x2C give 300.
        results[i] = static_cast<uint16_t>((reply[i * 2] << 8) | reply[i * 2 + 1]);
    }
    return ok;
}

bool Qm310UvcTransferAsic_384_640::vdcmd_8911_read(vdcmd_8911_read_t* record)
{
    if (record == nullptr) {
        return false;
    }
    // Each pair of 16-bit parameters packs into one 32-bit field with the first one high: 0x0001
    // and 0x0002 give 0x00010002.
    const uint32_t b = (static_cast<uint32_t>(record->param[0]) << 16) | record->param[1];
    const uint32_t c = (static_cast<uint32_t>(record->param[2]) << 16) | record->param[3];
    return vdcmd_read(0x8911, b, c, record->result, 7);
}

bool Qm310UvcTransferAsic_384_640::vdcmd_8c11_read(vdcmd_8c11_read_t* record)
{
    if (record == nullptr) {
        return false;
    }
    const uint32_t b = (static_cast<uint32_t>(record->param[0]) << 16) | record->param[1];
    const uint32_t c = (static_cast<uint32_t>(record->param[2]) << 16) | record->param[3];
    return vdcmd_read(0x8C11, b, c, record->result, 7);
}

bool Qm310UvcTransferAsic_384_640::vdcmd_8611_read(vdcmd_8611_read_t* record)
{
    if (record == nullptr) {
        return false;
    }
    const uint32_t b = (static_cast<uint32_t>(record->param[0]) << 16) | record->param[1];
    // Only the first two parameters are used, param_c is 0, and one result is read.
    return vdcmd_read(0x8611, b, 0, &record->result, 1);
}

QStringList Qm310UvcTransferAsic_384_640::palette_names() const
{
    // The list order is the palette index order used by palette_get and palette_set; each name
    // goes through tr.
    return { tr("白热"), tr("辉金"), tr("铁红"), tr("彩虹"), tr("微光"), tr("极光"), tr("红热"), tr("丛林"),
        tr("医疗"), tr("黑热"), tr("金红") };
}
