/*
 * Slides a panel in from an offset of 1500 on the y axis and back out, calling hooks for derived
 * panels on the way. bindSlide must run first, since the other steps use the node that it finds.
 * Show_ turns true only when the slide in has ended, and false only when the slide out has.
 */
#include "games/common/sliding_panel.h"

#include "engine/anim/tween.h"
#include "foundation/hide_game_object_manager.h"
#include "foundation/sounds/sound_manager.h"

namespace zelk {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr Vec3 kShown{0};
constexpr Vec3 kHidden{0, 1500, 0};

}  // namespace

void SlidingPanel::bindSlide(const ui::Layout& view) {
    slide_ = view.find("Slide");
    slide_->setPosition(kHidden);
    slide_->setActive(false);
    view.onClick("Slide/BTN_Close", this, &SlidingPanel::Hide);
    view.onClick("Slide/Outside", this, &SlidingPanel::Hide);
}

void SlidingPanel::Show() {
    if (isShowing()) return;
    Moving_ = true;
    slide_->setActive(true);
    onShowing();
    slideTo(kShown, &SlidingPanel::FinishShow);
}

void SlidingPanel::Hide() {
    // A panel still sliding in ignores this, because Show_ is not set until FinishShow.
    if (!Show_) return;
    onHiding();
    HideGameObjectManager::Instance().Delete_HideGameObject(slide_);
    slideTo(kHidden, &SlidingPanel::FinishHide);
}

void SlidingPanel::ShowIfAutoUse() {
    if (opensByItself()) Show();
}

void SlidingPanel::takeBackKey() {
    HideGameObjectManager::Instance().Add_HideGameObject(slide_, [this] { Hide(); });
}

void SlidingPanel::slideTo(Vec3 position, void (SlidingPanel::*finish)()) {
    playSound(SOUND_NUMBER::SCORE_BOARD_OPEN);
    engine::tweenPosition(*slide_, position, kSlideSeconds, engine::Ease::InOut).then(*this, [this, finish] {
        (this->*finish)();
    });
}

void SlidingPanel::FinishShow() {
    Show_ = true;
    Moving_ = false;
    onShown();
}

void SlidingPanel::FinishHide() {
    Show_ = false;
    // Switched off only now, so that the panel stays visible while it slides out.
    slide_->setActive(false);
}

}  // namespace zelk
