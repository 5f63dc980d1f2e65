// The command library of the simulated module. Command handles ride on the
// stream handle of the streaming library, whose header lets every call be
// logged and forced like the streaming calls.

#include "thermcmd.h"

#include "thermsim_abi.h"

#include <atomic>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

// Gives each entry point C linkage and default visibility, so its plain name is exported from the
// shared library and can be found by name at run time.
#define THERMSIM_API extern "C" __attribute__((visibility("default")))

namespace {

// Stamped into every CmdHandle and checked by abi_of on each call, so a pointer whose first word
// differs is refused with kBadHandle.
constexpr uint32_t kCmdHandleMagic = 0x43444D48u;

// Status codes of the command library.
constexpr int kBadHandle = -10;
// Returned when the handle is valid but an argument is null or out of range; most commands check
// arguments only after begin(), so such a call has still been entered.
constexpr int kBadArgument = -11;

// magic comes first so it can be checked before the other fields are used; stream_handle leads to
// the streaming library's header, whose enter, value and bytes calls do the work.
struct CmdHandle
{
    uint32_t magic = kCmdHandleMagic;
    void* stream_handle = nullptr;
    int kind = 0;
};

std::atomic<int> g_log_level { 0 };
// Guards g_handles during creation only; entries are never erased here, so a command handle's
// address stays valid for the process and commands use it without the lock.
std::mutex g_mutex;
// One command handle per stream handle, kept for the life of the process:
// callers create a new one at every open and never release the old one.
std::map<void*, std::unique_ptr<CmdHandle>> g_handles;

} // namespace

THERMSIM_API const char* thermcmd_version()
{
    return "thermcmd simulator 1.0";
}

THERMSIM_API int thermcmd_log_register(int level)
{
    g_log_level = level;
    return 0;
}

THERMSIM_API void* thermcmd_create_handle(void* stream_handle, int kind)
{
    auto* abi = static_cast<thermsim_handle_abi_t*>(stream_handle);
    // Only a pointer whose header carries the streaming library's magic gets a command handle.
    if (abi == nullptr || abi->magic != THERMSIM_HANDLE_MAGIC) {
        return nullptr;
    }
    int forced = 0;
    // Unlike begin(), a forced outcome with status 0 lets creation go ahead; only a non-zero
    // forced status makes it return null.
    if (abi->enter("thermcmd_create_handle", &forced) != 0 && forced != 0) {
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(g_mutex);
    // operator[] adds an empty slot the first time a stream handle is seen; opening the same
    // stream again reuses and rebinds that object, so the caller gets the same address back.
    std::unique_ptr<CmdHandle>& handle = g_handles[stream_handle];
    if (!handle) {
        handle = std::make_unique<CmdHandle>();
    }
    // Rewritten on every call, so a reused handle takes the latest kind.
    handle->stream_handle = stream_handle;
    handle->kind = kind;
    return handle.get();
}

namespace {

// The stream handle's header behind a command handle, or null.
thermsim_handle_abi_t* abi_of(void* cmd_handle)
{
    auto* handle = static_cast<CmdHandle*>(cmd_handle);
    // Checks the command handle's magic, then the stream header's magic again, before anything
    // behind the pointer is used.
    if (handle == nullptr || handle->magic != kCmdHandleMagic) {
        return nullptr;
    }
    auto* abi = static_cast<thermsim_handle_abi_t*>(handle->stream_handle);
    return abi != nullptr && abi->magic == THERMSIM_HANDLE_MAGIC ? abi : nullptr;
}

// Checks the handle, logs the call and applies a forced delay; null and the
// status to return when the call is to end without doing its work.
thermsim_handle_abi_t* begin(void* cmd_handle, const char* function, int* status)
{
    thermsim_handle_abi_t* abi = abi_of(cmd_handle);
    if (abi == nullptr) {
        *status = kBadHandle;
        return nullptr;
    }
    int forced = 0;
    // Any non-zero return from enter ends the call with the forced status, which may itself be 0:
    // the command then reports success without touching the module.
    if (abi->enter(function, &forced) != 0) {
        *status = forced;
        return nullptr;
    }
    return abi;
}

// Reads (get 1) or stores (get 0) the module value `key`.
int exchange(void* cmd_handle, const char* function, const char* key, int get, uint32_t* value)
{
    thermsim_handle_abi_t* abi = abi_of(cmd_handle);
    if (abi == nullptr) {
        return kBadHandle;
    }
    // The streaming library receives the stream handle, not the command handle, together with the
    // function name and the key naming the module value.
    return abi->value(static_cast<CmdHandle*>(cmd_handle)->stream_handle, function, key, get, value);
}

int value_of(void* cmd_handle, const char* function, const char* key, uint32_t* value)
{
    return exchange(cmd_handle, function, key, 1, value);
}

int store(void* cmd_handle, const char* function, const char* key, uint32_t value)
{
    return exchange(cmd_handle, function, key, 0, &value);
}

// Reads (get 1) or stores (get 0) the module bytes `key`.
int bytes(void* cmd_handle, const char* function, const char* key, int get, uint8_t* data, uint32_t size)
{
    thermsim_handle_abi_t* abi = abi_of(cmd_handle);
    if (abi == nullptr) {
        return kBadHandle;
    }
    // The length goes to abi->bytes in a local copy; whatever it writes back is dropped, so
    // callers see only the status.
    uint32_t length = size;
    return abi->bytes(static_cast<CmdHandle*>(cmd_handle)->stream_handle, function, key, get, data, &length);
}

// One get/set pair over the module value `key`; a set keeps 16 bits.
int get_set(void* cmd_handle, const char* function, const char* key, int get, uint16_t* value)
{
    int status = 0;
    // begin runs before the null check, so a call with a null value is still entered; kBadArgument
    // follows only a handle that passed.
    if (begin(cmd_handle, function, &status) == nullptr) {
        return status;
    }
    if (value == nullptr) {
        return kBadArgument;
    }
    if (get != 0) {
        uint32_t stored = 0;
        status = value_of(cmd_handle, function, key, &stored);
        if (status == 0) {
            *value = static_cast<uint16_t>(stored);
        }
        return status;
    }
    // *value is widened to 32 bits, so a value stored through a set never exceeds 65535.
    return store(cmd_handle, function, key, *value);
}

// A command that counts or flags something in the module.
int count(void* cmd_handle, const char* function, const char* key)
{
    int status = 0;
    if (begin(cmd_handle, function, &status) == nullptr) {
        return status;
    }
    uint32_t value = 0;
    status = value_of(cmd_handle, function, key, &value);
    // Each call adds one to the stored count (0 becomes 1 on the first call); a failed read stops
    // before anything is stored.
    return status != 0 ? status : store(cmd_handle, function, key, value + 1);
}

} // namespace

THERMSIM_API int basic_restore_def_algorithm_param(void* cmd_handle)
{
    return count(cmd_handle, "basic_restore_def_algorithm_param", "algorithm_restored");
}

THERMSIM_API int basic_algorithm_param_save(void* cmd_handle)
{
    return count(cmd_handle, "basic_algorithm_param_save", "algorithm_saved");
}

THERMSIM_API int basic_shutter_update(void* cmd_handle)
{
    return count(cmd_handle, "basic_shutter_update", "shutter_updates");
}

THERMSIM_API int test_shutter_manual_switch(void* cmd_handle, int on)
{
    int status = 0;
    if (begin(cmd_handle, "test_shutter_manual_switch", &status) == nullptr) {
        return status;
    }
    // Any non-zero on is stored as 1.
    return store(cmd_handle, "test_shutter_manual_switch", "shutter_manual", on != 0 ? 1 : 0);
}

#define THERMCMD_GET_SET(function, key)                                                                      \
    THERMSIM_API int function(void* cmd_handle, int get, uint16_t* value)                                    \
    {                                                                                                        \
        return get_set(cmd_handle, #function, key, get, value);                                              \
    }

// Each line defines an exported get/set whose own name, through #function, is the name logged;
// basic_pseudo_color, for example, reads or writes the "palette" value.
THERMCMD_GET_SET(basic_auto_shutter_onoff, "ffc_onoff")
THERMCMD_GET_SET(basic_auto_shutter_min_interval, "ffc_min_interval")
THERMCMD_GET_SET(basic_auto_shutter_max_interval, "ffc_max_interval")
THERMCMD_GET_SET(basic_auto_shutter_vtemp_threshold, "ffc_vtemp_threshold")
THERMCMD_GET_SET(basic_prop_tpd_sel_gain, "gain")
THERMCMD_GET_SET(basic_pseudo_color, "palette")
THERMCMD_GET_SET(basic_image_params_brightness, "brightness")
THERMCMD_GET_SET(basic_image_params_contrast, "contrast")
THERMCMD_GET_SET(basic_image_params_dde, "dde")
THERMCMD_GET_SET(test_image_params_snr, "snr")
THERMCMD_GET_SET(test_image_params_tnr, "tnr")
THERMCMD_GET_SET(adv_image_params_agc_mode, "agc_mode")
THERMCMD_GET_SET(test_image_params_agc_onoff, "agc_en")
THERMCMD_GET_SET(basic_image_mirror_flip, "mirror_flip")

THERMSIM_API int basic_y16_preview(void* cmd_handle, int source)
{
    int status = 0;
    if (begin(cmd_handle, "basic_y16_preview", &status) == nullptr) {
        return status;
    }
    // Accepts source codes 0 to 4; the check follows begin(), so an out-of-range call has still
    // been entered.
    if (source < 0 || source > 4) {
        return kBadArgument;
    }
    return store(cmd_handle, "basic_y16_preview", "y16_source", static_cast<uint32_t>(source));
}

THERMSIM_API int basic_zoom_center_factor_set(void* cmd_handle, float factor)
{
    int status = 0;
    if (begin(cmd_handle, "basic_zoom_center_factor_set", &status) == nullptr) {
        return status;
    }
    // Stores the float's bit pattern unchanged as a 32-bit value (1.0f becomes 0x3F800000); memcpy
    // copies the bits without a pointer cast.
    uint32_t bits = 0;
    std::memcpy(&bits, &factor, sizeof(bits));
    return store(cmd_handle, "basic_zoom_center_factor_set", "zoom_factor", bits);
}

THERMSIM_API int basic_get_device_info(void* cmd_handle, int selector, uint8_t* buffer)
{
    // The caller's buffer holds 100 bytes.
    static const char* const kKeys[] = { "fw_version", "pn", "sn" };
    int status = 0;
    if (begin(cmd_handle, "basic_get_device_info", &status) == nullptr) {
        return status;
    }
    if (buffer == nullptr || selector < 0 || selector > 2) {
        return kBadArgument;
    }
    // The selector indexes kKeys (0 fw_version, 1 pn, 2 sn), and at most 100 bytes are read into
    // buffer.
    return bytes(cmd_handle, "basic_get_device_info", kKeys[selector], 1, buffer, 100);
}

THERMSIM_API int test_ir_read_id(void* cmd_handle, uint8_t* buffer)
{
    int status = 0;
    if (begin(cmd_handle, "test_ir_read_id", &status) == nullptr) {
        return status;
    }
    if (buffer == nullptr) {
        return kBadArgument;
    }
    // Reads at most 10 bytes of "sensor_id" into buffer.
    return bytes(cmd_handle, "test_ir_read_id", "sensor_id", 1, buffer, 10);
}

THERMSIM_API int test_cur_vtemp_get(void* cmd_handle, uint16_t* value)
{
    // A get only: with get 1, get_set reads vtemp and narrows it to 16 bits.
    return get_set(cmd_handle, "test_cur_vtemp_get", "vtemp", 1, value);
}

namespace {

const char* tpd_key(int property)
{
    static const char* const kKeys[] = { "tpd0", "tpd1", "tpd2", "tpd3", "tpd4" };
    // Returns null for a property outside 0 to 4, which tpd_get_set turns into a status.
    return property >= 0 && property <= 4 ? kKeys[property] : nullptr;
}

// A get/set over TPD property `property`, 0 to 4.
int tpd_get_set(void* cmd_handle, const char* function, int property, int get, uint16_t* value)
{
    const char* key = tpd_key(property);
    if (key == nullptr) {
        // begin() is not run on this path, so a call with a bad property is neither entered nor
        // delayed; a bad handle still takes precedence over a bad property.
        return abi_of(cmd_handle) != nullptr ? kBadArgument : kBadHandle;
    }
    return get_set(cmd_handle, function, key, get, value);
}

} // namespace

THERMSIM_API int test_get_prop_tpd_params(void* cmd_handle, int property, uint16_t* value)
{
    return tpd_get_set(cmd_handle, "test_get_prop_tpd_params", property, 1, value);
}

THERMSIM_API int test_set_prop_tpd_params(void* cmd_handle, int property, uint16_t value)
{
    // value is a local copy, so its address can be passed to get_set with get 0.
    return tpd_get_set(cmd_handle, "test_set_prop_tpd_params", property, 0, &value);
}

THERMSIM_API int basic_tpd_get_frame_temp_info(void* cmd_handle, tpd_frame_temp_info_t* info)
{
    int status = 0;
    if (begin(cmd_handle, "basic_tpd_get_frame_temp_info", &status) == nullptr) {
        return status;
    }
    if (info == nullptr) {
        return kBadArgument;
    }
    // The scene's hot spot, cold patch and room, in kelvin.
    uint32_t tpd1 = 0;
    // Only tpd1 comes from the module and fills both the average and the centre; the maximum and
    // minimum are fixed, and the reset below leaves all four positions at 0.
    status = value_of(cmd_handle, "basic_tpd_get_frame_temp_info", "tpd1", &tpd1);
    if (status != 0) {
        return status;
    }
    *info = tpd_frame_temp_info_t {};
    info->max_temp = 353;
    info->min_temp = 278;
    info->avg_temp = static_cast<uint16_t>(tpd1);
    info->center_temp = static_cast<uint16_t>(tpd1);
    return 0;
}

THERMSIM_API int basic_update_fw(void* cmd_handle, uint8_t* data, uint32_t size)
{
    int status = 0;
    if (begin(cmd_handle, "basic_update_fw", &status) == nullptr) {
        return status;
    }
    // An empty or null image is refused before anything is stored; with get 0, bytes() hands the
    // whole buffer over under the "firmware" key.
    if (data == nullptr || size == 0) {
        return kBadArgument;
    }
    return bytes(cmd_handle, "basic_update_fw", "firmware", 0, data, size);
}
