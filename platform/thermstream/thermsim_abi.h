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
} thermsim_handle_abi_t;

} // extern "C"
