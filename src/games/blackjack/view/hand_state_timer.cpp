/*
 * Drives a badge through two separate things: Show picks the look for a hand's state, while
 * OnTimer starts or clears the countdown that update drains from the ring as long as RunTime_ is
 * above zero. Show leaves that countdown as it was. Hide puts back both the plain look and the
 * timer, and awake ends with it, so a new badge starts out hidden.
 */
#include "games/blackjack/view/hand_state_timer.h"

#include "engine/anim/tween.h"
#include "engine/core/clock.h"
#include "foundation/sounds/sound_manager.h"
#include "games/blackjack/model/bj_hand.h"
#include "games/blackjack/view/particle_bj.h"

namespace zelk {
namespace {

constexpr float kHurryShare = 0.33f;

}  // namespace

void HandStateTimer::awake() {
    const ui::Layout view(node());
    Sprite_Circle_ = view.find<ui::Sprite>("Sprite_Circle_");
    Sprite_State_ = view.find<ui::Sprite>("Sprite_State_");
    Label_Text_ = view.find<ui::Label>("Label_Text_");
    Normal_State_ = view.find("Normal_State_");
    Sprite_Out_ = view.find<ui::Sprite>("Sprite_Out_");
    Sprite_InSide_ = view.find<ui::Sprite>("Sprite_InSide_");
    Sprite_Triangle_ = view.find<ui::Sprite>("Sprite_Triangle_");
    Effect_RingWave_ = view.node("Effect_RingWave_").add<Particle_BJ>();
    Select_Arrow_ = view.find("Select_Arrow_");
    // Has to come last, since Hide uses the parts found above.
    Hide();
}

void HandStateTimer::update() {
    if (RunTime_ <= 0) return;
    Elapsed_Time_ += gameClock().delta();
    const float left = 1 - Elapsed_Time_ / RunTime_;
    Sprite_Circle_->setFillAmount(left);
    // The flag starts out true and only OnTimer for the player's own hand clears it, so one such
    // call gives one alarm at most. With 30 seconds to play, the share left reaches 0.33 after
    // 20.1 of them.
    if (bAlertTime_ || left > kHurryShare) return;
    bAlertTime_ = true;
    playSound(SOUND_NUMBER::HURRY_ALARM);
}

void HandStateTimer::OnTimer(float ftime, bool MyTimer) {
    const bool running = ftime > 0;
    Elapsed_Time_ = 0;
    RunTime_ = ftime;
    Select_Arrow_->setActive(running);
    Sprite_Circle_->setFillAmount(running ? 1 : 0);
    // For a time of 0 the work is done: the ring is empty, and update returns at once while
    // RunTime_ is 0.
    if (!running) return;

    if (MyTimer) bAlertTime_ = false;
    engine::TweenScale::on(node(), "animationCurve")->restart();
    Sprite_Circle_->node().setActive(true);
    Effect_RingWave_->Play();
}

void HandStateTimer::Show(HAND_STATE_BJ state, int Number) {
    node().setScale(1);
    node().setActive(true);
    SetText(std::to_string(Number));
    Select_Arrow_->setActive(false);
    Sprite_State_->node().setActive(false);
    Normal_State_->setActive(true);

    switch (state) {
        case HAND_STATE_BJ::BLACKJACK:
            showIcon("Icon_Skull");
            // The total stays hidden behind the icon until Hide, or a later SURRENDER or BUST,
            // turns the label on again.
            Label_Text_->node().setActive(false);
            break;
        case HAND_STATE_BJ::STAY: tintTotal(Number == BJ_Hand::kBestTotal ? "hand-best" : "hand-standing"); break;
        case HAND_STATE_BJ::SURRENDER:
            Sprite_Out_->setColor(ui::color("hand-given-up-edge"));
            tintDisc("hand-given-up");
            Label_Text_->node().setActive(true);
            break;
        case HAND_STATE_BJ::BUST:
            showIcon("Icon_Crash");
            Label_Text_->node().setActive(true);
            Sprite_Circle_->node().setActive(false);
            playSound(SOUND_NUMBER::BUST_EFFECT);
            break;
        default: break;
    }
}

void HandStateTimer::Hide() {
    node().setActive(false);
    Sprite_Circle_->node().setActive(false);
    Label_Text_->node().setActive(true);
    tintTotal("hand-playing");
    tintDisc("white");
    RunTime_ = 0;
    Elapsed_Time_ = 0;
    Effect_RingWave_->Stop();
}

void HandStateTimer::showIcon(std::string_view sprite) {
    Sprite_State_->setSprite(sprite);
    Sprite_State_->node().setActive(true);
    Normal_State_->setActive(false);
}

void HandStateTimer::tintTotal(std::string_view colour) {
    Sprite_Out_->setColor(ui::color(colour));
    Label_Text_->setColor(ui::color(colour));
}

void HandStateTimer::tintDisc(std::string_view colour) {
    Sprite_InSide_->setColor(ui::color(colour));
    Sprite_Triangle_->setColor(ui::color(colour));
}

}  // namespace zelk
