#pragma once
// What the command library needs from a stream handle of the simulated
// module: the handle starts with this header, through which every command
// call is logged and can be forced like the streaming library's own calls.

#include <cstdint>

#define THERMSIM_HANDLE_MAGIC 0x54534D48u

extern "C" {

typedef struct
{
    uint32_t magic;
    // Logs `function` in the call log and applies its forced delay; returns 1
    // and stores the forced status when the call is to fail, else 0.
    int (*enter)(const char* function, int* forced_status);
    // The command state of the module open on `stream_handle`: one value by
    // key (get 1 reads into *value, get 0 stores *value and records the write
    // under `function`). Status 0; negative when no module is open, it has
    // been unplugged, or a read names an unknown key.
    int (*value)(void* stream_handle, const char* function, const char* key, int get, uint32_t* value);
    // Byte strings the same way: a read copies at most *length bytes into
    // `data` and stores the whole length in *length; a write stores *length
    // bytes of `data`.
    int (*bytes)(
        void* stream_handle, const char* function, const char* key, int get, uint8_t* data, uint32_t* length);
} thermsim_handle_abi_t;

} // extern "C"
