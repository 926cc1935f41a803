#pragma once

#include "engine/gfx/texture.h"
#include "ui/widget.h"

namespace zelk::ui {

// Shows a texture that came at run time, such as a player's photo. Without one it draws nothing.
class Picture : public Widget {
public:
    enum class Fit { Cover, Contain, Stretch };

    const Texture& texture() const { return texture_; }
    void setTexture(Texture texture) {
        engine::markShown();
        texture_ = std::move(texture);
    }
    void setFrame(std::string_view sprite) override { setTexture(Texture::sprite(sprite)); }

    Fit fit() const { return fit_; }
    void setFit(Fit fit) { engine::changeShown(fit_, fit); }
    // Half the side, or more, makes it round.
    float cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(float radius) { engine::changeShown(cornerRadius_, radius); }
    // The part of the texture that a stretched picture shows; beyond 0 to 1 the texture repeats.
    const Rect& uv() const { return uv_; }
    void setUv(const Rect& uv) { engine::changeShown(uv_, uv); }

    void draw(engine::DrawList& list) const override;
    std::optional<uint64_t> appearance() const override;
    bool marksChanges() const override;

protected:
    Vec2 naturalSize() const override { return texture_ ? texture_.size() : Vec2(0); }

private:
    Texture texture_;
    Fit fit_ = Fit::Cover;
    float cornerRadius_ = 0;
    Rect uv_ = Rect::unit();
};

}  // namespace zelk::ui
