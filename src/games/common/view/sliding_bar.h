#pragma once

#include "engine/anim/tween.h"

namespace zelk {

// A bar of controls that leaves the screen while it is of no use.
class SlidingBar {
public:
    static constexpr Vec3 kBelowScreen{0, -600, 0};
    static constexpr Vec3 kAboveScreen{0, 500, 0};

    SlidingBar() = default;
    // The bar is shown where it stands now, and hidden that far from there.
    SlidingBar(Node& bar, Vec3 away) : bar_(bar), shown_(bar.position()), hidden_(shown_ + away) {}

    void slide(bool show, float seconds) {
        engine::tweenPosition(*bar_, show ? shown_ : hidden_, seconds, engine::Ease::InOut);
    }
    // False while it is on its way.
    bool isShown() const { return bar_->position() == shown_; }

private:
    Ref<Node> bar_;
    Vec3 shown_{0};
    Vec3 hidden_{0};
};

}  // namespace zelk
