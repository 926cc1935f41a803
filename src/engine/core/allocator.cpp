#include "engine/core/allocator.h"

#include <malloc.h>

namespace zelk::engine {
namespace {

// The first thread's, and one for all the others.
constexpr int kArenas = 2;

}  // namespace

void shareAllocatorArenas() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, kArenas);
#endif
}

}  // namespace zelk::engine
