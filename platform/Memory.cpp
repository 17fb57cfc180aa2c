#include "platform/Memory.h"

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
#endif
}

void returnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace tav
