#include "heap.h"

#include <cstdio>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

int64_t resident_bytes()
{
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr) {
        return -1;
    }
    long long total_pages = 0;
    long long resident_pages = 0;
    const bool read = std::fscanf(statm, "%lld %lld", &total_pages, &resident_pages) == 2;
    std::fclose(statm);
    return read ? resident_pages * static_cast<int64_t>(sysconf(_SC_PAGESIZE)) : -1;
}

void configure_heap()
{
#if defined(__GLIBC__)
    // Each thread that allocates gets a heap arena of its own, up to eight a
    // core, and what it frees stays in that arena. A video's decoder and
    // streaming threads, a report's and a snapshot's writers come and go
    // all day: their freed memory spread over dozens of arenas, where the
    // next threads seldom find it, and the program grew with every video.
    // Two arenas are shared by all threads, and reused.
    mallopt(M_ARENA_MAX, kArenaMax);
#endif
}

int64_t release_free_heap()
{
#if defined(__GLIBC__)
    const int64_t before = resident_bytes();
    malloc_trim(0);
    const int64_t after = resident_bytes();
    return before >= 0 && after >= 0 && before > after ? before - after : 0;
#else
    return 0;
#endif
}

} // namespace platform
