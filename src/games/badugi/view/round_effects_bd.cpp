#include "games/badugi/view/round_effects_bd.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/core/clock.h"
#include "foundation/sounds/sound_manager.h"
#include "ui/sprite.h"

namespace zelk {
namespace {

constexpr float kRedden = 0.5f;
const Color kOrange = Color::bytes(255, 121, 0);
const Color kRed = Color::bytes(255, 0, 0);
constexpr float kCaptionFrom = 1.6f;
constexpr float kCaptionIn = 0.35f;

}  // namespace

void DayInfo::bind(std::array<Ref<Node>, kDays> Renderer, std::array<Ref<Node>, kDays> EffectDay, Ref<Node> shadow) {
    Renderer_ = std::move(Renderer);
    EffectDay_ = std::move(EffectDay);
    EffectDayShadow_ = std::move(shadow);
    Clear();
}

void DayInfo::Clear() {
    if (!Renderer_.front()) return;
    for (const Ref<Node>& day : Renderer_) day->setActive(false);
    Effect_Clear();
    shown_.fill(false);
}

void DayInfo::showDay(Day day, bool bEffect) {
    if (!Renderer_.front() || shown_.at(day)) return;
    for (int other = 0; other < kDays; ++other) Renderer_.at(other)->setActive(other == day);
    if (bEffect) EffectDayInfo(day);
    shown_.at(day) = true;
}

// The caption of the day drops onto the table over its shade, and both go 1.5 s later.
void DayInfo::EffectDayInfo(int index) {
    Effect_Clear();
    EffectDayShadow_->setActive(true);
    Node& caption = *EffectDay_.at(index);
    caption.setActive(true);
    caption.setScale(Vec3(kCaptionFrom));
    caption.setAlpha(0);
    engine::tweenScale(caption, Vec3(1), kCaptionIn, engine::Ease::Back);
    engine::tweenAlpha(caption, 1, kCaptionIn);
    playSound(SOUND_NUMBER::BADUGI_MORNING);
    effect_ = startRoutine([](DayInfo& info) -> Routine {
        co_await seconds(kEffectSeconds);
        info.EffectDayShadow_Clear();
        info.Effect_Clear();
    }(*this));
}

void DayInfo::Effect_Clear() {
    EffectDayShadow_Clear();
    for (const Ref<Node>& caption : EffectDay_) caption->setActive(false);
}

void DayInfo::EffectDayShadow_Clear() {
    EffectDayShadow_->setActive(false);
}

void TimeBar_BD::OnTimer(float ftime, bool MyTimer, CallBack TimeStopCallback) {
    Elapsed_Time_ = 0;
    RunTime_ = ftime;
    if (ftime <= 0) return Hide();
    Show();
    alert_.stop();
    bMyTimer_ = MyTimer;
    bAlertTime_ = false;
    node().setScale(Vec3(1));
    if (Sprite_Timer_) {
        engine::stopTweens(Sprite_Timer_->node());
        Sprite_Timer_->setColor(kOrange);
        Sprite_Timer_->setFillAmount(1);
    }
    TimeStopCallback_ = std::move(TimeStopCallback);
}

void TimeBar_BD::Hide() {
    alert_.stop();
    if (Sprite_Timer_) engine::stopTweens(Sprite_Timer_->node());
    RunTime_ = Elapsed_Time_ = 0;
    TimeStopCallback_ = {};
    node().setActive(false);
}

void TimeBar_BD::update() {
    if (RunTime_ <= 0) return;
    Elapsed_Time_ += static_cast<float>(gameClock().delta());
    const float left = std::max(0.0f, 1 - Elapsed_Time_ / RunTime_);
    if (Sprite_Timer_) Sprite_Timer_->setFillAmount(left);
    if (!bAlertTime_ && left <= kAlertBelow) {
        bAlertTime_ = true;
        if (Sprite_Timer_) {
            Sprite_Timer_->setColor(kOrange);
            engine::tweenColor(Sprite_Timer_->node(), kRed, kRedden);
        }
        if (bMyTimer_) alert_ = startRoutine(EM_AlertTime());
    }
    if (Elapsed_Time_ < RunTime_) return;
    alert_.stop();
    RunTime_ = 0;
    if (const CallBack done = TimeStopCallback_) done(node());
}

Routine TimeBar_BD::EM_AlertTime() {
    while (RunTime_ > 0) {
        playSound(SOUND_NUMBER::TIME_ALERT_HARDER);
        co_await seconds(kAlertEvery);
    }
}

}  // namespace zelk
