#pragma once

#include <cstddef>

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

// Gives the calling thread an alternate signal stack for as long as it lives,
// so that a stack overflow on that thread still leaves a dump (the handler
// needs a stack to run on). Every thread the program starts makes one at the
// top of its run function; the main thread has its own from installation.
class ThreadCrashStack
{
public:
    ThreadCrashStack();
    ~ThreadCrashStack();
    ThreadCrashStack(const ThreadCrashStack&) = delete;
    ThreadCrashStack& operator=(const ThreadCrashStack&) = delete;

private:
    void* memory_ = nullptr;
    void* previous_sp_ = nullptr;
    size_t previous_size_ = 0;
    int previous_flags_ = 0;
};

} // namespace platform
