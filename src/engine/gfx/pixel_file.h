#pragma once

#include <filesystem>
#include <functional>

#include "engine/gfx/image.h"

// A baked picture (see baked_art.h).
namespace zelk::engine {

// Empty when the file is missing or damaged.
Image readPixelFile(const std::filesystem::path& path);

// Some rows of a picture that is `pictureHeight` high.
struct PixelBand {
    Image rows;
    int top = 0;
    int pictureHeight = 0;
};

// From the top down, so that a large picture is never in memory whole. False when the file is missing or damaged.
bool readPixelBands(const std::filesystem::path& path, const std::function<void(const PixelBand&)>& take);

}  // namespace zelk::engine
