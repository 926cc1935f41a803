#pragma once

#include <cstdint>

// The files that the art baker writes and the game reads.
namespace zelk::engine::baked {

// Raise it when the same SVG must give another file: it is part of the cache's key.
inline constexpr int kFormatVersion = 1;

// Scales 1 and 2.
inline constexpr int kScaleCount = 2;

// One line a sprite: width, height, the four borders, the pixel file of each scale, the name.
inline constexpr const char* kIndexFile = "index";

// A pixel file is this, then one Zstandard frame of premultiplied RGBA, top row first.
struct PixelHeader {
    int32_t width = 0;
    int32_t height = 0;
};

}  // namespace zelk::engine::baked
