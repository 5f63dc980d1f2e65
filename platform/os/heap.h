#pragma once

#include <cstdint>

namespace platform {

// The C library keeps what threads have freed in their heap arenas and
// seldom hands it back: after a burst of short-lived threads (a video's
// decoder and streaming threads) the program stays as large as at the
// burst's peak. This gives the whole free pages of every arena back to the
// system and returns how many resident bytes that saved (0 where the C
// library offers no such call).
int64_t release_free_heap();

// The C library's heap set up for the program's pattern of threads: its
// threads share kArenaMax heap arenas. Called first in main(), before any
// thread starts.
constexpr int kArenaMax = 2;
void configure_heap();

// The program's resident memory in bytes (-1 where unknown).
int64_t resident_bytes();

} // namespace platform
