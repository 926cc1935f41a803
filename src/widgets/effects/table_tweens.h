#pragma once

#include "engine/anim/tween.h"

namespace zelk {

// A fade that neither replaces the node's ordinary alpha tween nor is replaced by it.
class TweenAlpha_PK final : public engine::Tween {
public:
    static TweenAlpha_PK& Begin(Node& go, float duration, float alpha);

    float value() const { return node().alpha(); }
    void setValue(float alpha) { engine::property::Alpha::write(node(), alpha); }
    void SetStartToCurrentValue() { from = value(); }
    void SetEndToCurrentValue() { to = value(); }

    float from = 1;
    float to = 1;

private:
    void apply(float factor) override { setValue(glm::mix(from, to, factor)); }
};

// Swings the Euler angles as a vector, never by the short way, so that a looping run spins a card round.
class TweenRotation_360 final : public engine::Tween {
public:
    static TweenRotation_360& Begin360(Node& go, float duration, engine::Quat rot);

    Vec3 from{0};
    Vec3 to{0};

private:
    void apply(float factor) override;
};

}  // namespace zelk
