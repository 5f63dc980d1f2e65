/*
 * Caps glibc's malloc at two arenas and trims its free pages; both do nothing without glibc.
 */
#include "heapmemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void limit_heap_arenas()
{
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 2);
#endif
}

void return_free_heap()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace platform
