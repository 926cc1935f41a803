#pragma once

#include <array>
#include <optional>

#include "engine/gfx/mesh.h"

namespace zelk {

// A playing card as a thing on a 3D table. It builds its meshes below its node, and lies face up when not turned.
class CardModel : public Component {
public:
    static constexpr Vec2 kSize{0.76f, 1.064f};

    // The layer on which it is held up to the player. There it shows the close-ups, of four times the memory.
    std::optional<int> closeUpLayer;

    // An empty texture changes nothing.
    void setFace(const Texture& face);
    void setBack(const Texture& back);
    const Texture& back() const { return back_; }
    // Without its corner indexes a card has to be read from its pips, which is the sport of squeezing it.
    void showNumber(bool shown) { Number_->node().setActive(shown); }
    void showShadow(bool shown) { shadow_->setActive(shown); }

    // The body, the indexes and the picture. Their +y is the side of the back.
    std::array<Ref<Mesh>, 3> parts() const { return {CardBack_, Number_, FrontPic_}; }

private:
    void awake() override;
    void update() override;
    void dress();

    Texture face_;
    Texture back_;
    Texture paper_;
    bool closeUp_ = false;
    Ref<Mesh> CardBack_;
    Ref<Mesh> Number_;
    Ref<Mesh> FrontPic_;
    Ref<Node> shadow_;
};

}  // namespace zelk
