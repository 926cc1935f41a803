#pragma once

#include <cstdint>

// The files that the art baker writes and the game reads.
namespace zelk::engine::baked {

// Raise it when the same SVG must give another file: it is part of the cache's key.
inline constexpr int kFormatVersion = 1;

// A sprite has a file for scales 0, 1 and 2. Scale 0 is scale 1, except that a large picture is drawn once more for a
// 720p screen, where it then takes less than half the memory and the time to load.
inline constexpr int kScaleCount = 3;
inline constexpr float kLargeArea = 256 * 256;
inline constexpr float kReducedScale = 2.0f / 3;

// One line a sprite: width, height, the four borders, the pixel file of each scale, whether it is batched (1 or 0),
// the name.
inline constexpr const char* kIndexFile = "index";

// A pixel file is this, then one Zstandard frame of premultiplied RGBA, top row first.
struct PixelHeader {
    int32_t width = 0;
    int32_t height = 0;
};

}  // namespace zelk::engine::baked
