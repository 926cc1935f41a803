/*
 * The window and its box drive each other: Show starts the box's fall, and the box reports its
 * drop, opening, burst and end back through the shared window. The last report starts the window's
 * own routine, which hides both. IsChipApearTime carries the result to the outside: Show clears
 * it, and the burst or a Hide sets it. From landing to hiding takes 0.5 + 0.02 + 0.1 + 1.5 + 0.1 =
 * 2.22 s, with the flag set after 0.62 s.
 */
#include "widgets/effects/panel_reward_box_effect.h"

#include "foundation/sounds/sound_manager.h"
#include "ui/layout.h"

namespace zelk {
namespace {

constexpr double kClosedSeconds = 0.5;
constexpr double kOpeningSeconds = 0.02;
constexpr double kBeforeBurstSeconds = 0.1;
constexpr double kBurstSeconds = 1.5;
constexpr double kLingerSeconds = 0.1;

}  // namespace

Panel_RewardBoxEffect_Anim::Panel_RewardBoxEffect_Anim(Panel_RewardBoxEffect& owner) : Panel_RewardBoxEffect_(owner) {}

void Panel_RewardBoxEffect_Anim::awake() {
    const ui::Layout view(node());
    TwP_Box = view.find<engine::TweenPosition>("TR_Box");
    Spr_Box = view.findAll("Spr_Box");
    OBJ_OpenEffect = view.find("OBJ_OpenEffect");
    TwP_Box->finished.connect(this, &Panel_RewardBoxEffect_Anim::RecvAnim_BoxMoveDone);
}

void Panel_RewardBoxEffect_Anim::StartAnim() {
    // Puts the box back at the start of its fall with a closed lid, even when an earlier run was
    // cut short.
    Hide();
    node().setActive(true);
    TwP_Box->playForward();
}

void Panel_RewardBoxEffect_Anim::Hide() {
    TwP_Box->stop();
    TwP_Box->resetToBeginning();
    showLid(kClosed);
    OBJ_OpenEffect->setActive(false);
    node().setActive(false);
}

void Panel_RewardBoxEffect_Anim::RecvAnim_BoxMoveDone() {
    sharedWindow<Panel_RewardBoxEffect>().RecvAnim_PlayBoxDropSound();
    startRoutine(EM_Open());
}

void Panel_RewardBoxEffect_Anim::showLid(Lid lid) {
    // Lid is an index into the pictures in the order in which findAll gave them, so there must be
    // at least three, closed one first.
    for (const Ref<Node>& picture : Spr_Box) picture->setActive(picture == Spr_Box[lid]);
}

Routine Panel_RewardBoxEffect_Anim::EM_Open() {
    co_await seconds(kClosedSeconds);
    showLid(kOpening);
    sharedWindow<Panel_RewardBoxEffect>().RecvAnim_PlayBoxOpenSound();
    co_await seconds(kOpeningSeconds);
    showLid(kOpen);
    co_await seconds(kBeforeBurstSeconds);
    OBJ_OpenEffect->setActive(true);
    sharedWindow<Panel_RewardBoxEffect>().RecvAnim_SetChipApearTime();
    co_await seconds(kBurstSeconds);
    sharedWindow<Panel_RewardBoxEffect>().RecvAnim_AnimationDone();
}

void Panel_RewardBoxEffect::awake() {
    const auto view = ui::Layout::load(node(), "widgets/panel_reward_box_effect");
    Obj_Effect = view.find("Obj_Effect");
    Panel_RewardBoxEffect_Anim_ = view.node("Panel_RewardBoxEffect_Anim_").add<Panel_RewardBoxEffect_Anim>(*this);
    // Hide uses the box component, so this must follow its creation.
    Hide();
}

void Panel_RewardBoxEffect::Show() {
    // The last box may be about to hide itself, and would take this one along.
    stopAllRoutines();
    IsChipApearTime = false;
    node().setActive(true);
    Obj_Effect->setActive(true);
    Panel_RewardBoxEffect_Anim_->StartAnim();
}

void Panel_RewardBoxEffect::Hide() {
    // Also releases those who wait for the flag when the box is hidden before it has burst.
    IsChipApearTime = true;
    Obj_Effect->setActive(false);
    Panel_RewardBoxEffect_Anim_->Hide();
    node().setActive(false);
}

void Panel_RewardBoxEffect::RecvAnim_PlayBoxDropSound() {
    playSound(SOUND_NUMBER::WINDOW_CLOSE);
}

void Panel_RewardBoxEffect::RecvAnim_PlayBoxOpenSound() {
    playSound(SOUND_NUMBER::BADUGI_MORNING);
}

// Runs on the window and not on the box, which lets the stopAllRoutines in Show cancel it during
// the linger.
Routine Panel_RewardBoxEffect::EM_WaitAndHide() {
    RecvAnim_SetChipApearTime();
    co_await seconds(kLingerSeconds);
    Hide();
}

}  // namespace zelk
