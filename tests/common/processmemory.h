#pragma once
// The test process's own memory, for suites that show that a long stream of
// outside data leaves it flat.

#include <QtGlobal>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define THERMIQA_SANITIZER_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define THERMIQA_SANITIZER_ALLOCATOR 1
#endif
#endif

#if defined(THERMIQA_SANITIZER_ALLOCATOR)
#include <chrono>
#include <cstddef>
#include <thread>
// The sanitizer runtime's own count (GCC ships no header declaring it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace thermiqa_test {

// The heap the process holds in KiB: the blocks allocated and not freed.
// Resident memory would also count what the allocator keeps after a free
// (a sanitizer's quarantine, whole huge pages where the kernel backs the
// heap with them), which varies from machine to machine; the blocks in use
// are what grows when data is kept without bound.
inline qint64 heap_in_use_kib()
{
#if defined(THERMIQA_SANITIZER_ALLOCATOR)
    // The runtime sums its threads' counts without a lock and answers 1 where
    // the sum it read has more freed than allocated (threads just ending):
    // read it again a moment later.
    std::size_t bytes = __sanitizer_get_current_allocated_bytes();
    for (int attempt = 0; bytes <= 1 && attempt < 100; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        bytes = __sanitizer_get_current_allocated_bytes();
    }
    return qint64(bytes / 1024);
#else
    const struct mallinfo2 info = mallinfo2();
    return qint64((info.uordblks + info.hblkhd) / 1024);
#endif
}

} // namespace thermiqa_test
