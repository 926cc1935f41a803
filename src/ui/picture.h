#pragma once

#include "engine/gfx/texture.h"
#include "ui/widget.h"

namespace zelk::ui {

// Shows a texture that came at run time, such as a player's photo. Without one it draws nothing.
class Picture : public Widget {
public:
    enum class Fit { Cover, Contain, Stretch };

    const Texture& texture() const { return texture_; }
    void setTexture(Texture texture) { texture_ = std::move(texture); }
    void setFrame(std::string_view sprite) override { setTexture(Texture::sprite(sprite)); }

    void draw(engine::DrawList& list) const override;
    std::optional<uint64_t> appearance() const override;

    Fit fit = Fit::Cover;
    // Half the side, or more, makes it round.
    float cornerRadius = 0;
    // The part of the texture that a stretched picture shows; beyond 0 to 1 the texture repeats.
    Rect uv = Rect::unit();

protected:
    Vec2 naturalSize() const override { return texture_ ? texture_.size() : Vec2(0); }

private:
    Texture texture_;
};

}  // namespace zelk::ui
