#pragma once

#include "ui/label.h"

namespace zelk {

// The celebration of a new level. It plays once and destroys its node.
class Effect_LevelUp : public Component {
public:
    static constexpr float kShownSeconds = 3;
    static constexpr float kFadeSeconds = 0.5f;

    void Show(int nLevel);
    void FinishShow() { node().destroy(); }

private:
    void awake() override;

    Ref<ui::Label> Label_value_;
};

}  // namespace zelk
