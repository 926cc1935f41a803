/*
 * Slides an amount in beside an icon in two steps: ShowStart writes the text while the amount is
 * hidden, then StartLabelAnim reveals and moves it. Both rely on the references that awake takes
 * from the layout.
 */
#include "foundation/popup/pref_ui_reward_new2.h"

#include "engine/anim/tween.h"
#include "foundation/popup/panel_offset_by_obj.h"
#include "foundation/popup/reward_look.h"

namespace zelk {
namespace {

constexpr Vec3 kSlideFrom{-400, 0, 0};
constexpr Vec3 kSlideTo{62, 0, 0};
constexpr float kSlideSeconds = 0.3f;
constexpr double kReadingSeconds = 0.5;

}  // namespace

void Pref_UIReward_New2::awake() {
    const auto view = ui::Layout::load(node(), "foundation/reward_label");
    EffectPos_ = view.find("TweenRoot/EffectPos");
    wipe_ = view.node("Wipe").add<PanelOffsetByObj>();
    wipe_->TR_OffsetObj = EffectPos_;
    Value_ = view.find("Value_");
    Label_Value_ = view.find<ui::Label>("Label_Value_");
}

void Pref_UIReward_New2::ShowStart(REWARD_TYPE rtype, int64_t Value) {
    Init();
    EffectPos_->setActive(false);
    wipe_->Init();
    // An amount of zero or less shows no label, though the slide still runs.
    Label_Value_->node().setActive(Value > 0);
    Label_Value_->setText(rewardAmountText(rtype, Value));
}

Routine Pref_UIReward_New2::StartLabelAnim() {
    node().setActive(true);
    Value_->setActive(true);
    Value_->setPosition(kSlideFrom);
    engine::tweenPosition(*Value_, kSlideTo, kSlideSeconds, Ease::Out);
    // The slide takes 0.3 of these 0.5 seconds, so the amount rests for 0.2 before the routine
    // ends. It stays visible until Init hides it.
    co_await seconds(kReadingSeconds);
}

void Pref_UIReward_New2::Init() {
    Value_->setActive(false);
}

}  // namespace zelk
