#pragma once

#include <array>
#include <string>

#include "engine/gfx/baked_art.h"
#include "engine/gfx/texture.h"

namespace zelk::engine {

// Where a Texture's pixels come from: files for a sprite, else an image.
struct TextureSource {
    std::string name;
    Vec2 size{0};
    Borders borders;
    std::array<std::string, baked::kScaleCount> files;
    Image image;
    int revision = 0;

    // Empty, with an error logged, when a baked file is damaged.
    Image premultipliedPixels(int scale) const;
};

}  // namespace zelk::engine
