#pragma once
// Entry points of the camera command library (libthermcmd); the program
// resolves them by name at run time. Every command takes the command handle
// first and returns status 0 on success. A get/set pair is one function
// called with 1 (get) or 0 (set) and the address of a 16-bit module value.

#include <cstddef>
#include <cstdint>

extern "C" {

typedef const char* (*thermcmd_version_fn)();
typedef int (*thermcmd_log_register_fn)(int level);
// A command handle bound to an open stream handle; null on failure.
typedef void* (*thermcmd_create_handle_fn)(void* stream_handle, int kind);

// Commands without an argument: flat-field correction, saving and restoring
// the module's algorithm parameters.
typedef int (*thermcmd_plain_fn)(void* cmd_handle);
// test_shutter_manual_switch(handle, on).
typedef int (*thermcmd_switch_fn)(void* cmd_handle, int on);
// A get/set pair: get 1 reads into *value, get 0 writes *value.
typedef int (*thermcmd_value_fn)(void* cmd_handle, int get, uint16_t* value);
// basic_y16_preview(handle, source code).
typedef int (*thermcmd_y16_preview_fn)(void* cmd_handle, int source);
typedef int (*thermcmd_zoom_fn)(void* cmd_handle, float factor);
// basic_get_device_info(handle, 0 version / 1 part number / 2 serial number,
// 100-byte buffer).
typedef int (*thermcmd_device_info_fn)(void* cmd_handle, int selector, uint8_t* buffer);
// test_ir_read_id(handle, 10-byte buffer).
typedef int (*thermcmd_read_id_fn)(void* cmd_handle, uint8_t* buffer);
typedef int (*thermcmd_vtemp_fn)(void* cmd_handle, uint16_t* value);
typedef int (*thermcmd_tpd_get_fn)(void* cmd_handle, int property, uint16_t* value);
typedef int (*thermcmd_tpd_set_fn)(void* cmd_handle, int property, uint16_t value);
typedef int (*thermcmd_update_fw_fn)(void* cmd_handle, uint8_t* data, uint32_t size);

#pragma pack(push, 1)
// What basic_tpd_get_frame_temp_info writes: the frame's extremes and mean in
// the module's temperature unit and where they lie.
typedef struct
{
    uint16_t max_temp;
    uint16_t min_temp;
    uint16_t avg_temp;
    uint16_t center_temp;
    uint16_t max_x;
    uint16_t max_y;
    uint16_t min_x;
    uint16_t min_y;
} tpd_frame_temp_info_t;
#pragma pack(pop)

static_assert(sizeof(tpd_frame_temp_info_t) == 16, "tpd_frame_temp_info_t");
static_assert(offsetof(tpd_frame_temp_info_t, center_temp) == 6 && offsetof(tpd_frame_temp_info_t, max_x) == 8
        && offsetof(tpd_frame_temp_info_t, min_y) == 14,
    "tpd_frame_temp_info_t fields");

typedef int (*thermcmd_frame_temp_info_fn)(void* cmd_handle, tpd_frame_temp_info_t* info);

} // extern "C"
