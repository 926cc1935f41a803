/*
 * Cycles through show, gap and next text: update acts once the real clock passes ShowTime_, and
 * Show and Hide each set that deadline for the state they begin. Add only has to push.
 */
#include "widgets/effects/panel_new_mesage.h"

#include "engine/anim/tween.h"
#include "engine/core/clock.h"
#include "foundation/sounds/sound_manager.h"
#include "ui/layout.h"

namespace zelk {
namespace {

constexpr Vec3 kOutOfSight{0, 200, 0};
constexpr float kSlideSeconds = 0.3f;
constexpr double kShownSeconds = 2;
// Longer than the 0.3 s slide, so the old text is out of sight before a new one replaces it.
// Queued texts thus start about 2.5 s apart.
constexpr double kGapSeconds = 0.5;

}  // namespace

void Panel_New_Mesage::awake() {
    const auto view = ui::Layout::load(node(), "widgets/panel_new_mesage");
    Root_ = view.find("Root_");
    Label_Mesage_New_ = view.find<ui::Label>("Label_Mesage_New_");
    Init();
    node().setActive(true);
}

void Panel_New_Mesage::Init() {
    FinishHide();
    NewMessage_List_.clear();
}

void Panel_New_Mesage::update() {
    if (gameClock().realNow() <= ShowTime_) return;
    if (bShow_) return Hide();
    // Reached on every idle frame. Only Root_ is switched off here, not the component's own node.
    if (NewMessage_List_.empty()) return FinishHide();
    Show(NewMessage_List_.front());
    // Show gets a reference to the front element, so the pop has to come after it.
    NewMessage_List_.pop_front();
}

void Panel_New_Mesage::Show(const std::string& msg) {
    playSound(SOUND_NUMBER::TIME_ALERT_HARDER);
    bShow_ = true;
    ShowTime_ = gameClock().realNow() + kShownSeconds;
    Label_Mesage_New_->setText(msg);
    Root_->setActive(true);
    slideTo(Vec3(0));
}

void Panel_New_Mesage::Hide() {
    bShow_ = false;
    ShowTime_ = gameClock().realNow() + kGapSeconds;
    slideTo(kOutOfSight);
}

void Panel_New_Mesage::FinishHide() {
    bShow_ = false;
    Root_->setActive(false);
    Root_->setPosition(kOutOfSight);
}

void Panel_New_Mesage::slideTo(Vec3 position) {
    engine::tweenPosition(*Root_, position, kSlideSeconds, Ease::InOut).realTime = true;
}

}  // namespace zelk
