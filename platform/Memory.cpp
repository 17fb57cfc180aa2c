#include "platform/Memory.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__unix__)
#include <sys/mman.h>
#include <unistd.h>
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

void dropReadPages(const void *data, long long size)
{
#if defined(__unix__)
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (start + page - 1) / page * page;
    const std::uintptr_t last = (start + static_cast<std::uintptr_t>(size)) / page * page;
    // The data is never written, so nothing is lost: a dropped page is read
    // in again from the file on its next use.
    if (data && size > 0 && last > first)
        madvise(reinterpret_cast<void *>(first), last - first, MADV_DONTNEED);
#else
    (void)data;
    (void)size;
#endif
}

} // namespace tav
