#pragma once
// Entry points of the camera command library (libthermcmd) that opening a
// camera uses; the program resolves them by name at run time.

extern "C" {

typedef const char* (*thermcmd_version_fn)();
typedef int (*thermcmd_log_register_fn)(int level);
// A command handle bound to an open stream handle; null on failure.
typedef void* (*thermcmd_create_handle_fn)(void* stream_handle, int kind);

} // extern "C"
