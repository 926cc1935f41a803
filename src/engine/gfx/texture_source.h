#pragma once

#include <array>
#include <string>

#include "engine/gfx/baked_art.h"
#include "engine/gfx/pixel_file.h"
#include "engine/gfx/texture.h"

namespace zelk::engine {

// Where a Texture's pixels come from: files for a sprite, else an image.
struct TextureSource {
    std::string name;
    Vec2 size{0};
    Borders borders;
    std::array<std::string, baked::kScaleCount> files;
    Image image;
    // The file that the image was decoded from, if it was: its pixels are let go of once uploaded, and decoded again
    // where they are wanted again.
    std::string encoded;
    int revision = 0;
    // Drawn many times over in one picture: it shares the atlas wherever it fits, so that the copies batch with what
    // is drawn between them.
    bool batched = false;
    // Shown now and then for as long as it lives, such as a banner that rolls in again every few seconds: its picture
    // stays with the driver while unused, where others of their own are let go of past a budget and read again.
    bool heldWhileUnused = false;

    // A large sprite that is too soft to need a 2x.
    bool isBackground() const { return files[0] != files[1] && files[1] == files[2]; }

    // Empty, with an error logged, when a baked file is damaged.
    Image premultipliedPixels(int scale) const;
    // An image's own pixels, as they were given.
    Image imagePixels() const;
    // Those that it can decode again.
    void letGoOfDecodedPixels();
    bool readBands(int scale, const std::function<void(const PixelBand&)>& take) const;
};

}  // namespace zelk::engine
