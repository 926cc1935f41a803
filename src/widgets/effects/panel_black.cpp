/*
 * Fades the background child but switches the node itself: Show activates it before the tween
 * begins, and Hide deactivates it once the tween is over, or at once if told to.
 */
#include "widgets/effects/panel_black.h"

#include "engine/anim/tween.h"
#include "ui/layout.h"

namespace zelk {
namespace {

constexpr float kBlackFadeSeconds = 0.5f;

}  // namespace

void Panel_Black::awake() {
    BackGround_ = ui::Layout::load(node(), "widgets/panel_black").find("BackGround_");
    Finish_Hide();
}

void Panel_Black::Show() {
    node().setActive(true);
    BackGround_->setAlpha(0);
    engine::tweenAlpha(*BackGround_, 1, kBlackFadeSeconds);
}

void Panel_Black::Hide(bool imediatly) {
    if (imediatly) return Finish_Hide();
    engine::tweenAlpha(*BackGround_, 0, kBlackFadeSeconds).then(*this, [this] { Finish_Hide(); });
}

}  // namespace zelk
