#pragma once

#include "engine/core/late_library.h"

// The text libraries, and all that they pull in, open as the fonts are first found, once the first picture is shown:
// linked into the program, they lengthened its start by some 5 ms before `main`.
namespace zelk::engine::text {

inline constexpr LateLibrary kPango("libpango-1.0.so.0");
inline constexpr LateLibrary kPangoCairo("libpangocairo-1.0.so.0");
inline constexpr LateLibrary kCairo("libcairo.so.2");
inline constexpr LateLibrary kHarfBuzz("libharfbuzz.so.0");

}  // namespace zelk::engine::text
