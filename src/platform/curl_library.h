#pragma once

#include "engine/core/late_library.h"

namespace zelk::platform {

inline constexpr engine::LateLibrary kCurl("libcurl.so.4");

// curl's global start, which must come before any other call into it. The first call makes it, on whichever thread;
// a call meanwhile waits for it, and later ones return at once. Throws LateLibrary::Missing when curl cannot be
// opened, which is logged once.
void startCurl();

}  // namespace zelk::platform
