#include "core/HeapRetention.h"

#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void KeepFreedHeapMemory()
{
#if defined(__GLIBC__)
    static std::once_flag Once;
    std::call_once(Once, [] {
        // Both fixed (setting one stops the library's own adjustment of the other).
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    });
#endif
}
