/*
 * Moves a panel between a place above the table and its centre, with a shade fading behind it.
 * Show raises Moving_ and FinishShow trades it for Show_, which stays set until FinishHide has run
 * at the end of the way out. Subclasses hook in through onShowing, onShown and onHiding.
 */
#include "games/common/view/sliding_panel.h"

#include "foundation/hide_game_object_manager.h"
#include "foundation/popup/panel_screen_shot.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/sounds/sound_manager.h"

namespace zelk {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr Vec3 kShown{0};
constexpr Vec3 kHidden{0, 1500, 0};

}  // namespace

void SlidingPanel::bindSlide(const ui::Layout& view) {
    overlay_ = view.find("Overlay");
    shade_ = view.find("Overlay/Outside");
    slide_ = view.find("Slide");
    slide_->setPosition(kHidden);
    view.onClick("Slide/BTN_Close", this, &SlidingPanel::Hide);
    view.onClick("Overlay/Outside", this, &SlidingPanel::Hide);
}

void SlidingPanel::Show() {
    if (isShowing()) return;
    Moving_ = true;
    overlay_->setActive(true);
    if (const auto camera = ifOpen<Panel_ScreenShot>()) camera->coverWith(*overlay_);
    onShowing();
    slide(true).then(*this, [this] { FinishShow(); });
}

void SlidingPanel::Hide() {
    if (!Show_) return;
    onHiding();
    // Takes off the entry that takeBackKey adds under the same overlay.
    HideGameObjectManager::Instance().Delete_HideGameObject(overlay_);
    slide(false).then(*this, [this] { FinishHide(); });
}

void SlidingPanel::ShowIfAutoUse() {
    if (opensByItself()) Show();
}

void SlidingPanel::takeBackKey() {
    HideGameObjectManager::Instance().Add_HideGameObject(overlay_, [this] { Hide(); });
}

// Shade and panel move for the same time; the position tween is handed back so that the caller can
// chain its finish to it.
engine::Tween& SlidingPanel::slide(bool in) {
    playSound(SOUND_NUMBER::SCORE_BOARD_OPEN);
    engine::tweenAlpha(*shade_, in ? 1 : 0, kSlideSeconds);
    return engine::tweenPosition(*slide_, in ? kShown : kHidden, kSlideSeconds, engine::Ease::InOut);
}

void SlidingPanel::FinishShow() {
    Show_ = true;
    Moving_ = false;
    onShown();
}

void SlidingPanel::FinishHide() {
    Show_ = false;
    // Switched off only after the slide, or the panel would vanish instead of leaving.
    overlay_->setActive(false);
}

}  // namespace zelk
