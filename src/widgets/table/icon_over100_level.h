#pragma once

#include "engine/core/node.h"

namespace zelk {

namespace ui {
class Sprite;
}

// The emblem that stands for a level above 100. Add it to a bare node.
class Icon_Over100Level : public Component {
public:
    static constexpr int kFirstLevel = 101;

    // Hides the node for a lower level.
    void SetIcon(int pLevel);

private:
    void awake() override;

    Ref<ui::Sprite> Sprite_Level_Icon;
};

}  // namespace zelk
