/*
 * Show needs the label that awake finds. It restarts the tweens of the subtree and queues the
 * fade, whose end, about 3.5 seconds later, destroys the node.
 */
#include "widgets/effects/effect_level_up.h"

#include "engine/anim/tween.h"
#include "ui/layout.h"

namespace zelk {
void Effect_LevelUp::awake() {
    Label_value_ = ui::Layout::load(node(), "widgets/effect_level_up").find<ui::Label>("Label_value_");
}

void Effect_LevelUp::Show(int nLevel) {
    Label_value_->setText(std::to_string(nLevel));
    for (const auto& tween : node().allInChildren<engine::Tween>()) tween->restart();
    engine::tweenAlpha(node(), 0, kFadeSeconds).delayed(kShownSeconds).then(*this, [this] { FinishShow(); });
}

}  // namespace zelk
