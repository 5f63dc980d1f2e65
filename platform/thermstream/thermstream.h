#pragma once
// Records and entry points of the camera streaming library (libthermstream).
// The program resolves every function by name at run time; the typedefs
// below are the signatures it calls them with. Little-endian, 64-bit.

#include <cstddef>
#include <cstdint>

extern "C" {

#pragma pack(push, 1)

// One entry of the camera list; an entry with either id 0 is empty.
typedef struct
{
    uint32_t pid;
    uint32_t vid;
    char* name; // owned by the library
} camera_list_entry_t;

#define THERMSTREAM_LIST_MAX 32

// Names one camera for open and capability calls.
typedef struct
{
    uint32_t pid;
    uint32_t vid;
    char* name; // the caller's 64-byte buffer
} device_cfg_t;

#define THERMSTREAM_FORMAT_MAX 32
#define THERMSTREAM_RATE_MAX 32

typedef struct
{
    char* format; // owned by the library
    uint32_t width;
    uint32_t height; // rows of the whole frame
    uint32_t unused;
    uint32_t fps[THERMSTREAM_RATE_MAX]; // 0: no rate in this slot
    uint32_t tail; // pads the entry to 152 bytes
} camera_format_t;

// Formats a camera offers; an entry with width or height 0 is empty.
typedef struct
{
    camera_format_t formats[THERMSTREAM_FORMAT_MAX];
} camera_info_t;

// What a stream start asks for.
typedef struct
{
    uint32_t pid;
    uint32_t vid;
    char* name;
    char* format;
    uint32_t width;
    uint32_t rows; // picture height, doubled with a temperature half
    uint32_t frame_bytes; // image size + temperature size
    uint32_t fps;
    uint32_t param;
    uint32_t reserved;
} stream_cfg_t;

typedef struct
{
    void* handle;
    void* reserved1;
    void* reserved2;
} stream_callback_t;

typedef struct
{
    uint16_t dev_addr;
    uint16_t reg_addr;
    uint16_t length;
    uint16_t reserved0;
    uint8_t* data;
    uint16_t timeout_ms;
    uint8_t reserved1[6];
} i2c_request_t;

#pragma pack(pop)

static_assert(sizeof(camera_list_entry_t) == 16, "camera list entry");
static_assert(offsetof(camera_list_entry_t, vid) == 4, "camera list entry vid");
static_assert(offsetof(camera_list_entry_t, name) == 8, "camera list entry name");
static_assert(sizeof(device_cfg_t) == 16, "device_cfg_t");
static_assert(offsetof(device_cfg_t, vid) == 4 && offsetof(device_cfg_t, name) == 8, "device_cfg_t fields");
static_assert(sizeof(camera_format_t) == 152, "camera format entry");
static_assert(offsetof(camera_format_t, width) == 8 && offsetof(camera_format_t, height) == 12
        && offsetof(camera_format_t, fps) == 20,
    "camera format fields");
static_assert(sizeof(camera_info_t) == 4864, "camera_info_t");
static_assert(sizeof(stream_cfg_t) == 48, "stream record");
static_assert(offsetof(stream_cfg_t, name) == 8 && offsetof(stream_cfg_t, format) == 16
        && offsetof(stream_cfg_t, width) == 24 && offsetof(stream_cfg_t, rows) == 28
        && offsetof(stream_cfg_t, frame_bytes) == 32 && offsetof(stream_cfg_t, fps) == 36
        && offsetof(stream_cfg_t, param) == 40 && offsetof(stream_cfg_t, reserved) == 44,
    "stream record fields");
static_assert(sizeof(stream_callback_t) == 24, "callback record");
static_assert(sizeof(i2c_request_t) == 24, "i2c_request_t");
static_assert(offsetof(i2c_request_t, reg_addr) == 2 && offsetof(i2c_request_t, length) == 4
        && offsetof(i2c_request_t, data) == 8 && offsetof(i2c_request_t, timeout_ms) == 16,
    "i2c_request_t fields");

// Handle build.
typedef const char* (*thermstream_version_fn)();
typedef int (*thermstream_log_register_fn)(int level);
typedef void* (*thermstream_create_handle_fn)();
typedef void (*thermstream_delete_handle_fn)(void* handle);
typedef int (*thermstream_camera_init_fn)(void* handle);
typedef int (*thermstream_camera_list_fn)(void* handle, camera_list_entry_t* list);
typedef int (*thermstream_camera_open_same_fn)(void* handle, const device_cfg_t* cfg, int same_idx);
typedef int (*thermstream_camera_info_get_fn)(void* handle, const device_cfg_t* cfg, camera_info_t* info);
typedef int (*thermstream_camera_stream_start_fn)(
    void* handle, stream_cfg_t* stream, stream_callback_t* callback);
typedef int (*thermstream_frame_get_fn)(void* handle, uint8_t* raw);
typedef int (*thermstream_camera_stream_close_fn)(void* handle, uint32_t keep);
typedef int (*i2c_usb_data_write_fn)(void* handle, i2c_request_t* request);
typedef int (*i2c_usb_data_read_fn)(void* handle, i2c_request_t* request);
typedef int (*thermstream_camera_close_fn)(void* handle);
typedef int (*thermstream_camera_release_fn)(void* handle);

// Basic build (no handle).
typedef const char* (*libthermstream_version_fn)();
typedef int (*devs_cfg_init_fn)(camera_list_entry_t* list, int count);
typedef int (*devs_cfg_release_fn)(camera_list_entry_t* list, int count);
typedef int (*uvc_camera_init_fn)();
typedef int (*vdcmd_init_fn)();
typedef int (*uvc_camera_list_fn)(camera_list_entry_t* list);
typedef int (*uvc_camera_open_same_fn)(const device_cfg_t* cfg, int same_idx);
typedef int (*uvc_camera_info_get_same_fn)(const device_cfg_t* cfg, int same_idx, camera_info_t* info);
typedef int (*standard_cmd_read_fn)(uint8_t* request, int length, uint8_t* reply);
typedef int (*uvc_camera_close_fn)();
typedef int (*uvc_camera_release_fn)();

} // extern "C"
