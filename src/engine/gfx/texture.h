#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/gfx/image.h"

namespace zelk::engine {

// The margins of a nine-slice sprite that do not stretch, in units.
struct Borders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
};

struct TextureSource;

// A picture to draw with: a baked sprite or an image made at run time. Cheap to copy, and needs no GL context.
// An empty one draws nothing.
class Texture {
public:
    Texture() = default;

    // content/art/lobby/logo.svg is "lobby/logo". Empty when there is no such sprite.
    static Texture sprite(std::string_view name);
    static Texture fromImage(Image image);
    // Empty unless decodeImage accepts the bytes.
    static Texture decode(std::string_view bytes);
    // One white pixel, for plain colour.
    static Texture white();

    explicit operator bool() const { return source_ != nullptr; }
    // Empty for what is not a sprite.
    const std::string& name() const;
    // The native size: units for a sprite, pixels for an image.
    Vec2 size() const;
    Borders borders() const;

    // A copy of the pixels; a sprite's at one pixel to a unit.
    Image image() const;
    // Replaces the pixels of a texture made from an image, for all who hold it.
    void update(Image image);

    const std::shared_ptr<TextureSource>& source() const { return source_; }

    friend bool operator==(const Texture&, const Texture&) = default;

private:
    explicit Texture(std::shared_ptr<TextureSource> source) : source_(std::move(source)) {}

    std::shared_ptr<TextureSource> source_;
};

// The baked sprites whose names begin so, sorted.
std::vector<std::string> spriteNames(std::string_view prefix = {});
// Reads the index of the baked sprites, which the first sprite would read. Any thread may call it.
void readArtIndex();

}  // namespace zelk::engine

namespace zelk {
using engine::Texture;
}
