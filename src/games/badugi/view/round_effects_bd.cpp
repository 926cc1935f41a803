/*
 * Runs the timed visuals of a Badugi round: the day captions, a seat's countdown bar, the
 * named-hand effects and the ghosts. DayInfo keeps one flag per day, so that a day is shown once
 * until Clear resets them. TimeBar_BD is driven frame by frame through update, and its running
 * time doubles as its on/off state: 0 means stopped. The named-hand effects are nodes made under
 * one root that destroy themselves after a wait, unless StopAll_Pedigree removes them sooner.
 */
#include "games/badugi/view/round_effects_bd.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/core/clock.h"
#include "foundation/resource_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "games/badugi/model/pedigree_bd.h"
#include "games/common/view/particle_pk.h"
#include "ui/layout.h"
#include "ui/picture.h"
#include "ui/sprite.h"

namespace zelk {
namespace {

// Seconds the bar takes to go from orange to red once the alert begins.
constexpr float kRedden = 0.5f;
const Color kOrange = Color::bytes(255, 121, 0);
const Color kRed = Color::bytes(255, 0, 0);
// The caption starts at 1.6 times its size and settles to 1 in 0.35 s while it fades in.
constexpr float kCaptionFrom = 1.6f;
constexpr float kCaptionIn = 0.35f;

}  // namespace

// Ends in Clear, which touches every node given here, so all of them must be set whenever the
// first renderer is.
void DayInfo::bind(std::array<Ref<Node>, kDays> Renderer, std::array<Ref<Node>, kDays> EffectDay, Ref<Node> shadow) {
    Renderer_ = std::move(Renderer);
    EffectDay_ = std::move(EffectDay);
    EffectDayShadow_ = std::move(shadow);
    Clear();
}

// The first renderer stands for the whole binding: before bind there is nothing to hide, and the
// call returns.
void DayInfo::Clear() {
    if (!Renderer_.front()) return;
    for (const Ref<Node>& day : Renderer_) day->setActive(false);
    Effect_Clear();
    bMornig_ = bAfternoon_ = bEvening_ = false;
}

// The flag passed as shown belongs to the day itself and is set even without the effect. After
// Evening(false), a later Evening(true) in the same hand therefore returns at once and drops no
// caption.
void DayInfo::showDay(Day day, bool bEffect, bool& shown) {
    if (!Renderer_.front() || shown) return;
    for (int other = 0; other < kDays; ++other) Renderer_.at(other)->setActive(other == day);
    if (bEffect) EffectDayInfo(day);
    shown = true;
}

// The caption of the day drops onto the table over its shade, and both go 1.5 s later.
void DayInfo::EffectDayInfo(int index) {
    // Hides a caption that may still be up from the day before, so that two never overlap.
    Effect_Clear();
    EffectDayShadow_->setActive(true);
    Node& caption = *EffectDay_.at(index);
    caption.setActive(true);
    caption.setScale(Vec3(kCaptionFrom));
    caption.setAlpha(0);
    engine::tweenScale(caption, Vec3(1), kCaptionIn, engine::Ease::Back);
    engine::tweenAlpha(caption, 1, kCaptionIn);
    playSound(SOUND_NUMBER::BADUGI_MORNING);
    // The object comes in as a parameter, not as a capture: a coroutine keeps its parameters in
    // its own frame, while the captures of this temporary lambda would be gone after the first
    // wait.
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

// Restarts the bar from full, whatever it was doing. With 10 s, half the bar is left after 5 s,
// and the alert begins at about 5.5 s, when the share left falls to 0.45.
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
        // A reddening tween from the last run would otherwise go on and paint over the orange set
        // next.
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
    // Dropped without being called: a bar that is hidden early does not report that its time ran
    // out.
    TimeStopCallback_ = {};
    node().setActive(false);
}

void TimeBar_BD::update() {
    if (RunTime_ <= 0) return;
    Elapsed_Time_ += static_cast<float>(gameClock().delta());
    const float left = std::max(0.0f, 1 - Elapsed_Time_ / RunTime_);
    if (Sprite_Timer_) Sprite_Timer_->setFillAmount(left);
    // The flag lets the alert start once per run, though the condition holds on every later frame.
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
    // Zeroed before the callback, so that isRunning is already false inside it and a new OnTimer
    // made from there is not wiped afterwards.
    RunTime_ = 0;
    // Calls a copy, since the callback may itself call Hide or OnTimer, and both replace the
    // stored function while it would still be running.
    if (const CallBack done = TimeStopCallback_) done(node());
}

Routine TimeBar_BD::EM_AlertTime() {
    while (RunTime_ > 0) {
        playSound(SOUND_NUMBER::TIME_ALERT_HARDER);
        co_await seconds(kAlertEvery);
    }
}

}  // namespace zelk

namespace zelk {
namespace {

// The word of a named hand; a made hand below third has none of its own.
STRING_NUMBER wordOf(BadugiPedigree number) {
    // The default also catches values below a made hand, so both callers test the number before
    // they ask for a word.
    switch (number) {
        case BadugiPedigree::Golf: return STRING_NUMBER::WORD_GOLF;
        case BadugiPedigree::Second: return STRING_NUMBER::WORD_SECOND;
        case BadugiPedigree::Third: return STRING_NUMBER::WORD_THRID;
        default: return STRING_NUMBER::WORD_MADE;
    }
}

Routine destroyAfter(Ref<Node> node, double shown) {
    co_await seconds(shown);
    // The node may have been destroyed during the wait, by Hide or StopAll_Pedigree.
    if (node) node->destroy();
}

}  // namespace

void Effect_Made_BD::SetData(BadugiPedigree pedigree_num, const BD_GAMECARD& card) {
    startRoutine(destroyAfter(node(), kShown));
    const Texture face = ResourceManager::Instance().GetCardTexture_PK(card.Shape_, card.Number_);
    if (!face) return;
    const ui::Layout view(node());
    view.find<ui::Picture>("UITexture_Card_")->setTexture(face);
    // Without a named hand the layout keeps the text it was loaded with.
    if (pedigree_num > BadugiPedigree::None) view.setText("UITexture_Text_", tr(wordOf(pedigree_num)));
    playSound(SOUND_NUMBER::BD_GOLF);
}

void Effect_AnotherPedigree_BD::start() {
    startRoutine(destroyAfter(node(), kShown));
}

void ParticleManager_BD::bind(Ref<Node> EffectRoot, std::array<Ref<Particle_PK>, 5> ghosts) {
    EffectRoot_ = std::move(EffectRoot);
    Particle_Ghost_PK_ = std::move(ghosts);
}

void ParticleManager_BD::Play_Pedigree_My(BadugiPedigree pedigree_num, const BD_GAMECARD& card) {
    Node& effect = EffectRoot_->createChild("Effect_Made_BD");
    // The layout has to be loaded before SetData, which looks up the card picture and the text in
    // it.
    ui::Layout::load(effect, "badugi/effect_made");
    effect.add<Effect_Made_BD>().SetData(pedigree_num, card);
}

void ParticleManager_BD::Play_Pedigree(BadugiPedigree number, int ScreenIndex) {
    // Screen seats run from 0 to 4; a hand below made, or a seat outside that range, shows
    // nothing.
    if (number < BadugiPedigree::Made || ScreenIndex < 0 || ScreenIndex >= std::ssize(BD_PEDIGREE_EFFECT_ROOT_)) return;
    Node& effect = EffectRoot_->createChild("Effect_AnotherPedigree_BD");
    effect.setPosition(BD_PEDIGREE_EFFECT_ROOT_.at(ScreenIndex));
    const ui::Layout view = ui::Layout::load(effect, "badugi/effect_pedigree");
    view.setText("Caption", tr(wordOf(number)));
    view.node("Burst").add<Particle_PK>().Play();
    effect.add<Effect_AnotherPedigree_BD>();
}

void ParticleManager_BD::StopAll_Pedigree() {
    // Takes the own effect along with those of the seats, as they share this root.
    EffectRoot_->destroyChildren();
}

int ParticleManager_BD::shownEffects() const {
    return static_cast<int>(EffectRoot_->childRefs().size());
}

void ParticleManager_BD::Play_Ghost(int SeatIndex) {
    if (SeatIndex >= 0 && SeatIndex < std::ssize(Particle_Ghost_PK_)) Particle_Ghost_PK_.at(SeatIndex)->Play();
}

void ParticleManager_BD::Stop_Ghost(int SeatIndex) {
    if (SeatIndex >= 0 && SeatIndex < std::ssize(Particle_Ghost_PK_)) Particle_Ghost_PK_.at(SeatIndex)->Stop();
}

void ParticleManager_BD::StopAll_Ghost() {
    for (const Ref<Particle_PK>& ghost : Particle_Ghost_PK_) ghost->Stop();
}

}  // namespace zelk
