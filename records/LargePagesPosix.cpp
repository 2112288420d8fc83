#include "LargePages.h"

#include <cstdint>
#include <sys/mman.h>

void PreferLargePages(void *start, std::size_t bytes)
{
    const auto first = reinterpret_cast<std::uintptr_t>(start);
    const std::uintptr_t begin = (first + LargePageBytes - 1) & ~(LargePageBytes - 1);
    const std::uintptr_t end = (first + bytes) & ~(LargePageBytes - 1);
    // Advice only: a system without large pages refuses it and nothing changes.
    if (end > begin)
        ::madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
}
