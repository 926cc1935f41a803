#pragma once

#include "engine/anim/tween.h"

namespace zelk {

// Reveals its node, a mesh for one, over the two seconds after it starts.
class AlphaControl : public Component {
public:
    static constexpr bool kCloneable = true;

private:
    static constexpr float kRevealSeconds = 2;

    void start() override {
        node().setAlpha(0);
        engine::tweenAlpha(node(), 1, kRevealSeconds);
    }
};

}  // namespace zelk
