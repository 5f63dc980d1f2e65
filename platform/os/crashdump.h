#pragma once

namespace platform {

// Installs handlers for fatal signals and std::terminate. On a crash they
// write "crash_yyyyMMdd_hhmmss_zzz.dmp" (local time) into the working
// directory with the signal, the faulting address, the thread and a
// backtrace, using async-signal-safe calls only, and then end the process.
void install_crash_dump();

// Formats the dump file name for a point in time given as seconds and
// milliseconds since the epoch plus the local offset from UTC in seconds,
// without any library call (usable inside a signal handler). `out` must hold
// at least 32 bytes; returns the length written.
int format_crash_name(long long epoch_seconds, int milliseconds, long utc_offset_seconds, char* out);

} // namespace platform
