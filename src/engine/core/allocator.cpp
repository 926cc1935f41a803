#include "engine/core/allocator.h"

#include <malloc.h>

namespace zelk::engine {
namespace {

// The first thread's, and one for all the others.
constexpr int kArenas = 2;
// The C library's first threshold, which it would otherwise raise to the largest block freed so far.
constexpr int kMappedFrom = 128 << 10;

}  // namespace

void tuneAllocator() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, kArenas);
#endif
}

void mapLargeBlocksApart() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kMappedFrom);
#endif
}

}  // namespace zelk::engine
