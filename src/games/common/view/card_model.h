#pragma once

#include <array>

#include "engine/gfx/mesh.h"

namespace zelk {

// A playing card as a thing on a 3D table. It builds its meshes below its node, and lies face up when not turned.
class CardModel : public Component {
public:
    static constexpr Vec2 kSize{0.76f, 1.064f};

    // Whether it may be held up to the player, which takes pictures of four times the memory.
    bool sharp = true;

    // An empty texture changes nothing.
    void setFace(const Texture& face);
    void setBack(const Texture& back);
    // Without its corner indexes a card has to be read from its pips, which is the sport of squeezing it.
    void showNumber(bool shown) { Number_->node().setActive(shown); }
    void showShadow(bool shown) { shadow_->setActive(shown); }

    // The body, the indexes and the picture. Their +y is the side of the back.
    std::array<Ref<Mesh>, 3> parts() const { return {CardBack_, Number_, FrontPic_}; }

private:
    void awake() override;

    Ref<Mesh> CardBack_;
    Ref<Mesh> Number_;
    Ref<Mesh> FrontPic_;
    Ref<Node> shadow_;
};

}  // namespace zelk
