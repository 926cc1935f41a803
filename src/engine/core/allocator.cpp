#include "engine/core/allocator.h"

#include <malloc.h>

namespace zelk::engine {
namespace {

// The first thread's, and one for all the others.
constexpr int kArenas = 2;
// The C library's first threshold, which it would otherwise raise to the largest block freed so far.
constexpr int kMappedFrom = 128 << 10;
// Kept free at the heap's top as it grows and is trimmed back. With the threshold above fixed, the C library would
// trim the top whenever 128 KB of it were free: a software graphics driver allocates there as it bins each frame and
// frees it as its threads end, so the heap grew and shrank some 100 to 400 times a second at rest, each new page a
// fault, each shrink stopping every processor that ran one of the driver's threads to forget the pages.
constexpr int kKeptAtTop = 8 << 20;

}  // namespace

void tuneAllocator() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, kArenas);
#endif
}

void mapLargeBlocksApart() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kMappedFrom);
    mallopt(M_TOP_PAD, kKeptAtTop);
#endif
}

}  // namespace zelk::engine
