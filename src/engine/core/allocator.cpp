#include "engine/core/allocator.h"

#include <malloc.h>

namespace zelk::engine {
namespace {

// The first thread's, and one for all the others.
constexpr int kArenas = 2;
// The C library's first threshold, which it would otherwise raise to the largest block freed so far.
constexpr int kMappedFrom = 128 << 10;
// Free room at the heap's top is given back past this, and at every scene change. Fixing the threshold above fixes this
// one at the library's first, 128 KB: in one run in five or so at rest in the lobby, the heap's top was then grown and
// given back again some thousand times a second as the software driver allocated for its draws, each page a fault,
// some 3% of a core more.
constexpr int kTrimmedFrom = 32 << 20;

}  // namespace

void tuneAllocator() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, kArenas);
#endif
}

void mapLargeBlocksApart() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kMappedFrom);
    mallopt(M_TRIM_THRESHOLD, kTrimmedFrom);
#endif
}

}  // namespace zelk::engine
