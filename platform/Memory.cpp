#include "platform/Memory.h"

#include <cstring>
#include <memory>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tav {

void configureMemory()
{
#if defined(__GLIBC__)
    // A fixed threshold also turns off the allocator's habit of raising it
    // after a large block is freed, which would put the next sheets of the
    // same size on the heap, where their memory stays after they go.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    // Small blocks freed at the top of the heap stay for the next ones, up to
    // a few megabytes, rather than going back after every window.
    mallopt(M_TRIM_THRESHOLD, 8 * 1024 * 1024);
#endif
}

void prepareSmallBlocks(int megabytes)
{
    // Takes the memory in window-picture-sized blocks, touches it and frees
    // it: it stays with the heap (see the trim threshold), already mapped.
    std::vector<std::unique_ptr<char[]>> blocks;
    const std::size_t block = 64 * 1024;
    const std::size_t count = std::size_t(megabytes) * 1024 * 1024 / block;
    blocks.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        blocks.emplace_back(new char[block]);
        std::memset(blocks.back().get(), 0, block);
    }
}

void returnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace tav
