#pragma once
// Control interface of the simulated camera module, exported by both builds
// of the streaming library next to the camera functions. Tests resolve these
// from the library the program loaded to choose modules, streams and faults
// and to read back what the program asked for.

#include <cstdint>

extern "C" {

typedef struct
{
    uint32_t pid;
    uint32_t vid;
    char name[64];
    char format[16];
    uint32_t width;
    uint32_t rows;
    uint32_t frame_bytes;
    uint32_t fps;
    uint32_t param;
    int32_t streaming; // 1 while the stream runs
    int32_t module; // scenario index of the streaming module, -1 for none
} thermsim_stream_info_t;

typedef struct
{
    uint16_t reg_addr;
    uint16_t length;
    uint8_t data[256];
} thermsim_register_write_t;

// How frames fail: at once with an error status, or by waiting for a frame
// that does not come until the read times out.
enum { THERMSIM_FAIL_ERROR = 0, THERMSIM_FAIL_STALL = 1 };

// Replaces the scenario (INI text, see simulator.example.ini); faults, forced
// statuses, the call log and any open camera are cleared. 0, or -1 when the
// text is malformed (the scenario stays as it was).
typedef int (*thermsim_load_scenario_fn)(const char* ini_text);
// Back to the scenario file (or the built-in default module).
typedef void (*thermsim_reset_fn)();
// The next `calls` calls of `function` (-1: every call) return `status`
// without doing their work; calls 0 removes the forcing.
typedef void (*thermsim_force_status_fn)(const char* function, int status, int calls);
// Every call of `function` first waits `delay_ms`.
typedef void (*thermsim_force_delay_fn)(const char* function, int delay_ms);
// The names of the library functions called so far, one a line; returns the
// length of the whole text (the copy is cut to size - 1 and NUL-terminated).
typedef int (*thermsim_call_log_fn)(char* out, int size);
typedef void (*thermsim_call_log_clear_fn)();
// After `frames` more delivered frames every read fails (mode above).
typedef void (*thermsim_frames_fail_after_fn)(int frames, int mode);
// From now on, reads fail for `duration_ms` and then frames resume.
typedef void (*thermsim_frames_fail_for_fn)(int duration_ms, int mode);
// Removes a module of the scenario from the bus: it leaves the camera list,
// cannot be opened, and a stream on it fails at once. 0, or -1 for no such module.
typedef int (*thermsim_unplug_fn)(int module);
// The last stream record that a stream start received. 0, or -1 before any.
typedef int (*thermsim_last_stream_fn)(thermsim_stream_info_t* out);
typedef uint32_t (*thermsim_frames_delivered_fn)();
// The Y16 value the scene has at (x, y) in frame `frame` of a picture of
// width x height; the temperature half of that frame carries exactly this.
typedef uint16_t (*thermsim_scene_y16_fn)(
    uint32_t frame, uint32_t x, uint32_t y, uint32_t width, uint32_t height);
// Register writes over I2C so far, oldest first; returns how many there are.
typedef int (*thermsim_register_log_fn)(thermsim_register_write_t* out, int max);

// The register map behind the I2C calls: a write stores its bytes at its
// register, a read returns what is stored there (zeros beyond). Presets the
// bytes a later read of `reg_addr` returns. 0, or -1 for a bad argument.
typedef int (*thermsim_register_set_fn)(uint16_t reg_addr, const uint8_t* data, int length);
// Register and length of the last I2C read. 0, or -1 before any.
typedef int (*thermsim_register_last_read_fn)(uint16_t* reg_addr, uint16_t* length);

// Command state of each module, served by the command library on the open
// module. Values are the module's 16-bit numbers (the zoom factor holds the
// bits of a float) under the keys "gain", "palette", "brightness",
// "contrast", "dde", "snr", "tnr", "agc_mode", "agc_en", "mirror_flip",
// "tpd0" to "tpd4", "vtemp", "ffc_onoff", "ffc_min_interval",
// "ffc_max_interval", "ffc_vtemp_threshold", "y16_source", "zoom_factor",
// "shutter_updates", "shutter_manual", "algorithm_saved",
// "algorithm_restored"; byte strings under "fw_version" (at least 4 bytes),
// "pn", "sn", "sensor_id" (10 bytes) and "firmware" (what the last download
// sent). A download that takes a chosen time: thermsim_force_delay
// ("basic_update_fw", ms).
typedef struct
{
    char function[48];
    char key[24];
    uint32_t value; // the byte count for a byte string
} thermsim_cmd_write_t;

// 0, or -1 for no such module or key.
typedef int (*thermsim_cmd_value_fn)(int module, const char* key, uint32_t* value);
typedef int (*thermsim_cmd_value_set_fn)(int module, const char* key, uint32_t value);
// The whole length (the copy is cut to `size`), or -1 for no such module or key.
typedef int (*thermsim_cmd_bytes_fn)(int module, const char* key, uint8_t* out, int size);
typedef int (*thermsim_cmd_bytes_set_fn)(int module, const char* key, const uint8_t* data, int length);
// Writes that the command functions made so far, oldest first; returns how many there are.
typedef int (*thermsim_cmd_write_log_fn)(thermsim_cmd_write_t* out, int max);

} // extern "C"

// Every frame's picture half starts and ends with the frame counter (32 bits,
// little-endian, one byte in the odd byte of each of the first and of the
// last four pixels: chroma, never the grey), so a torn frame shows two
// different counters.
