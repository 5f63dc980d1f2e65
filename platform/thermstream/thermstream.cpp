// The exported functions of the streaming library over the simulated module.
// One source makes both builds: THERMSTREAM_BASIC_BUILD selects the build
// without handles (enumeration and identification), otherwise the build with
// handles (streaming and register access).

#include "simulator.h"
#include "thermsim_abi.h"

#include <atomic>
#include <cstring>
#include <memory>

// Each camera entry point first passes through Simulator::enter, which logs the call, applies any
// forced delay and may return a forced status at once. It then checks its arguments and hands the
// work to the single process-wide Simulator. In the handle build a SimHandle carries the
// thermsim_handle_abi_t header, which lets the command library reach the simulator through the
// stream handle, and remembers which module that handle opened. The basic build keeps that module
// index in one global instead. The thermsim_ control functions at the end call the simulator
// directly and do not call enter here.
#define THERMSIM_API extern "C" __attribute__((visibility("default")))

// Logs the call and returns its forced status when a test forces one.
#define SIM_ENTER(name)                                                                                      \
    do {                                                                                                     \
        int forced_status = 0;                                                                               \
        if (Simulator::instance().enter(name, &forced_status)) {                                             \
            return forced_status;                                                                            \
        }                                                                                                    \
    } while (0)

namespace {

#ifndef THERMSTREAM_BASIC_BUILD
// The level the program registered; the simulated module logs nothing itself.
std::atomic<int> g_log_level { 0 };
#endif

} // namespace

#ifndef THERMSTREAM_BASIC_BUILD

namespace {

// abi must stay the first member: the command library reads a stream handle as a
// thermsim_handle_abi_t, so the handle's address must also be the header's address.
struct SimHandle
{
    thermsim_handle_abi_t abi {};
    // Scenario index of the opened module; -1 until an open succeeds and again after
    // thermstream_camera_close.
    int open_module = -1;
};

// Turns the simulator's bool into the int that the C function pointer in the ABI header expects.
int abi_enter(const char* function, int* forced_status)
{
    return Simulator::instance().enter(function, forced_status) ? 1 : 0;
}

// Returns null for a null pointer or one whose header lacks the magic, so every entry point can
// answer -1 instead of using it.
SimHandle* handle_of(void* handle)
{
    auto* sim = static_cast<SimHandle*>(handle);
    return sim != nullptr && sim->abi.magic == THERMSIM_HANDLE_MAGIC ? sim : nullptr;
}

int abi_value(void* handle, const char* function, const char* key, int get, uint32_t* value)
{
    SimHandle* sim = handle_of(handle);
    if (sim == nullptr) {
        return -1;
    }
    // The module index goes through as it stands, -1 included; Simulator::command_value chooses
    // the status for a handle with nothing open.
    return Simulator::instance().command_value(sim->open_module, function, key, get, value);
}

int abi_bytes(void* handle, const char* function, const char* key, int get, uint8_t* data, uint32_t* length)
{
    SimHandle* sim = handle_of(handle);
    if (sim == nullptr) {
        return -1;
    }
    return Simulator::instance().command_bytes(sim->open_module, function, key, get, data, length);
}

} // namespace

// This function returns a pointer, not a status, so only a nonzero forced status yields nullptr. A
// forcing with status 0 is logged and the version string still comes back.
THERMSIM_API const char* thermstream_version()
{
    int forced = 0;
    if (Simulator::instance().enter("thermstream_version", &forced) && forced != 0) {
        return nullptr;
    }
    return "thermstream simulator 1.0 (handles)";
}

THERMSIM_API int thermstream_log_register(int level)
{
    SIM_ENTER("thermstream_log_register");
    // Only the level is stored; nothing in this file reads it back.
    g_log_level = level;
    return 0;
}

THERMSIM_API void* thermstream_create_handle()
{
    int forced = 0;
    // As in thermstream_version, only a nonzero forced status makes creation fail, here with
    // nullptr.
    if (Simulator::instance().enter("thermstream_create_handle", &forced) && forced != 0) {
        return nullptr;
    }
    auto handle = std::make_unique<SimHandle>();
    handle->abi.magic = THERMSIM_HANDLE_MAGIC;
    handle->abi.enter = &abi_enter;
    handle->abi.value = &abi_value;
    handle->abi.bytes = &abi_bytes;
    return handle.release(); // the caller owns it until thermstream_delete_handle
}

THERMSIM_API void thermstream_delete_handle(void* handle)
{
    int forced = 0;
    // The call is logged and delayed like the others, but a void function cannot report a forced
    // status, so the deletion goes ahead regardless.
    Simulator::instance().enter("thermstream_delete_handle", &forced);
    SimHandle* sim = handle_of(handle);
    if (sim != nullptr) {
        // The magic is cleared before the memory is freed.
        sim->abi.magic = 0;
        delete sim;
    }
}

THERMSIM_API int thermstream_camera_init(void* handle)
{
    SIM_ENTER("thermstream_camera_init");
    return handle_of(handle) != nullptr ? 0 : -1;
}

THERMSIM_API int thermstream_camera_list(void* handle, camera_list_entry_t* list)
{
    SIM_ENTER("thermstream_camera_list");
    if (handle_of(handle) == nullptr) {
        return -1;
    }
    return Simulator::instance().list(list);
}

THERMSIM_API int thermstream_camera_open_same(void* handle, const device_cfg_t* cfg, int same_idx)
{
    SIM_ENTER("thermstream_camera_open_same");
    SimHandle* sim = handle_of(handle);
    if (sim == nullptr || cfg == nullptr) {
        return -1;
    }
    // find answers -1 for no match. That becomes -2 so a caller can tell a camera that is not
    // there from a bad argument (-1). On failure open_module keeps its previous value.
    const int module = Simulator::instance().find(*cfg, same_idx);
    if (module < 0) {
        return -2;
    }
    sim->open_module = module;
    return 0;
}

THERMSIM_API int thermstream_camera_info_get(void* handle, const device_cfg_t* cfg, camera_info_t* info)
{
    SIM_ENTER("thermstream_camera_info_get");
    SimHandle* sim = handle_of(handle);
    // cfg must be non-null but is not consulted: the formats come from the module this handle
    // opened.
    if (sim == nullptr || cfg == nullptr || sim->open_module < 0) {
        return -1;
    }
    // The open camera answers.
    return Simulator::instance().info(sim->open_module, info);
}

THERMSIM_API int thermstream_camera_stream_start(
    void* handle, stream_cfg_t* stream, stream_callback_t* callback)
{
    SIM_ENTER("thermstream_camera_stream_start");
    SimHandle* sim = handle_of(handle);
    // The callback record must name this same handle, or the start is refused before the simulator
    // sees it.
    if (sim == nullptr || sim->open_module < 0 || callback == nullptr || callback->handle != handle) {
        return -1;
    }
    return Simulator::instance().stream_start(sim->open_module, stream);
}

THERMSIM_API int thermstream_frame_get(void* handle, uint8_t* raw)
{
    SIM_ENTER("thermstream_frame_get");
    if (handle_of(handle) == nullptr) {
        return -1;
    }
    // The simulator runs one stream, so the frame comes from that stream whichever valid handle
    // asks.
    return Simulator::instance().frame_get(raw);
}

THERMSIM_API int thermstream_camera_stream_close(void* handle, uint32_t keep)
{
    SIM_ENTER("thermstream_camera_stream_close");
    (void)keep;
    if (handle_of(handle) == nullptr) {
        return -1;
    }
    return Simulator::instance().stream_close();
}

THERMSIM_API int i2c_usb_data_write(void* handle, i2c_request_t* request)
{
    SIM_ENTER("i2c_usb_data_write");
    if (handle_of(handle) == nullptr) {
        return -1;
    }
    return Simulator::instance().register_write(request);
}

THERMSIM_API int i2c_usb_data_read(void* handle, i2c_request_t* request)
{
    SIM_ENTER("i2c_usb_data_read");
    if (handle_of(handle) == nullptr) {
        return -1;
    }
    return Simulator::instance().register_read(request);
}

THERMSIM_API int thermstream_camera_close(void* handle)
{
    SIM_ENTER("thermstream_camera_close");
    SimHandle* sim = handle_of(handle);
    if (sim == nullptr) {
        return -1;
    }
    // The stream-close status is dropped: closing a valid handle always reports 0 and forgets the
    // module, whether or not a stream was running.
    Simulator::instance().stream_close();
    sim->open_module = -1;
    return 0;
}

THERMSIM_API int thermstream_camera_release(void* handle)
{
    SIM_ENTER("thermstream_camera_release");
    return handle_of(handle) != nullptr ? 0 : -1;
}

#else // THERMSTREAM_BASIC_BUILD

namespace {

// The camera the basic build opened; it stays open only inside one operation
// of the caller.
std::atomic<int> g_open_module { -1 };

} // namespace

THERMSIM_API const char* libthermstream_version()
{
    int forced = 0;
    if (Simulator::instance().enter("libthermstream_version", &forced) && forced != 0) {
        return nullptr;
    }
    return "thermstream simulator 1.0 (basic)";
}

THERMSIM_API int devs_cfg_init(camera_list_entry_t* list, int count)
{
    SIM_ENTER("devs_cfg_init");
    // Accepts a list pointer and a count from 1 to THERMSTREAM_LIST_MAX (32); for example, a count
    // of 33 gives -1.
    return list != nullptr && count > 0 && count <= THERMSTREAM_LIST_MAX ? 0 : -1;
}

THERMSIM_API int devs_cfg_release(camera_list_entry_t* list, int count)
{
    SIM_ENTER("devs_cfg_release");
    return list != nullptr && count > 0 && count <= THERMSTREAM_LIST_MAX ? 0 : -1;
}

THERMSIM_API int uvc_camera_init()
{
    SIM_ENTER("uvc_camera_init");
    return 0;
}

THERMSIM_API int vdcmd_init()
{
    SIM_ENTER("vdcmd_init");
    return 0;
}

THERMSIM_API int uvc_camera_list(camera_list_entry_t* list)
{
    SIM_ENTER("uvc_camera_list");
    return Simulator::instance().list(list);
}

THERMSIM_API int uvc_camera_open_same(const device_cfg_t* cfg, int same_idx)
{
    SIM_ENTER("uvc_camera_open_same");
    if (cfg == nullptr) {
        return -1;
    }
    const int module = Simulator::instance().find(*cfg, same_idx);
    if (module < 0) {
        return -2;
    }
    // One global serves every caller of the basic build, so a second open replaces the first
    // module.
    g_open_module = module;
    return 0;
}

THERMSIM_API int uvc_camera_info_get_same(const device_cfg_t* cfg, int same_idx, camera_info_t* info)
{
    SIM_ENTER("uvc_camera_info_get_same");
    if (cfg == nullptr) {
        return -1;
    }
    // No separate open is needed here. find picks the module from cfg and same_idx, and a -1 for
    // no match is passed on to info, which decides the reply.
    return Simulator::instance().info(Simulator::instance().find(*cfg, same_idx), info);
}

THERMSIM_API int standard_cmd_read(uint8_t* request, int length, uint8_t* reply)
{
    SIM_ENTER("standard_cmd_read");
    // The request is exactly eight bytes; any other length, or a missing buffer, is refused before
    // the command word is read.
    if (request == nullptr || reply == nullptr || length != 8) {
        return -1;
    }
    // Only the chip-id read (command word 0x8405) is served.
    if (request[0] != 0x05 || request[1] != 0x84) {
        return -1;
    }
    // Replies for the module last opened through uvc_camera_open_same, which is -1 after
    // uvc_camera_close or before any open.
    return Simulator::instance().chip_id(g_open_module, reply);
}

THERMSIM_API int uvc_camera_close()
{
    SIM_ENTER("uvc_camera_close");
    g_open_module = -1;
    return 0;
}

THERMSIM_API int uvc_camera_release()
{
    SIM_ENTER("uvc_camera_release");
    return 0;
}

#endif // THERMSTREAM_BASIC_BUILD

// The control interface for tests (both builds).

THERMSIM_API int thermsim_load_scenario(const char* ini_text)
{
    // A null text is refused here with -1, the same status as malformed text.
    return ini_text != nullptr ? Simulator::instance().load_scenario(ini_text) : -1;
}

THERMSIM_API void thermsim_reset()
{
    Simulator::instance().reset();
}

THERMSIM_API void thermsim_force_status(const char* function, int status, int calls)
{
    if (function != nullptr) {
        Simulator::instance().force_status(function, status, calls);
    }
}

THERMSIM_API void thermsim_force_delay(const char* function, int delay_ms)
{
    if (function != nullptr) {
        Simulator::instance().force_delay(function, delay_ms);
    }
}

THERMSIM_API int thermsim_call_log(char* out, int size)
{
    const std::string text = Simulator::instance().call_log();
    if (out != nullptr && size > 0) {
        // The copy keeps one byte for the NUL. A 10-character log with size 4 copies 3 characters
        // plus NUL and returns 10, so a caller can allocate 11 bytes and ask again. A null out or
        // a size of 0 copies nothing and only reports the length.
        const size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
        std::memcpy(out, text.data(), n);
        out[n] = '\0';
    }
    return static_cast<int>(text.size());
}

THERMSIM_API void thermsim_call_log_clear()
{
    Simulator::instance().call_log_clear();
}

THERMSIM_API void thermsim_frames_fail_after(int frames, int mode)
{
    Simulator::instance().frames_fail_after(frames, mode);
}

THERMSIM_API void thermsim_frames_fail_for(int duration_ms, int mode)
{
    Simulator::instance().frames_fail_for(duration_ms, mode);
}

THERMSIM_API int thermsim_unplug(int module)
{
    return Simulator::instance().unplug(module);
}

THERMSIM_API int thermsim_last_stream(thermsim_stream_info_t* out)
{
    return Simulator::instance().last_stream(out);
}

THERMSIM_API uint32_t thermsim_frames_delivered()
{
    return Simulator::instance().frames_delivered();
}

THERMSIM_API uint16_t thermsim_scene_y16(
    uint32_t frame, uint32_t x, uint32_t y, uint32_t width, uint32_t height)
{
    // scene_y16 is static: it depends only on its arguments, not on the loaded scenario or a
    // running stream.
    return Simulator::scene_y16(frame, x, y, width, height);
}

THERMSIM_API int thermsim_register_log(thermsim_register_write_t* out, int max)
{
    return Simulator::instance().register_log(out, max);
}

THERMSIM_API int thermsim_register_set(uint16_t reg_addr, const uint8_t* data, int length)
{
    return Simulator::instance().register_set(reg_addr, data, length);
}

THERMSIM_API int thermsim_register_last_read(uint16_t* reg_addr, uint16_t* length)
{
    return Simulator::instance().register_last_read(reg_addr, length);
}

THERMSIM_API int thermsim_cmd_value(int module, const char* key, uint32_t* value)
{
    return Simulator::instance().cmd_value(module, key, value);
}

THERMSIM_API int thermsim_cmd_value_set(int module, const char* key, uint32_t value)
{
    return Simulator::instance().cmd_value_set(module, key, value);
}

THERMSIM_API int thermsim_cmd_bytes(int module, const char* key, uint8_t* out, int size)
{
    return Simulator::instance().cmd_bytes(module, key, out, size);
}

THERMSIM_API int thermsim_cmd_bytes_set(int module, const char* key, const uint8_t* data, int length)
{
    return Simulator::instance().cmd_bytes_set(module, key, data, length);
}

THERMSIM_API int thermsim_cmd_write_log(thermsim_cmd_write_t* out, int max)
{
    return Simulator::instance().cmd_write_log(out, max);
}
