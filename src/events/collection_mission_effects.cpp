/*
 * Shows the results of collection missions and asks before a mission request is sent.
 * CollectionMissionBanners takes results off its queue and gives each a node with a
 * CollectionMissionEffect, which plays and then destroys that node. The extend menu is one shared
 * window for three questions: each Show function records the request and the mission type, and
 * OnBTN_Yes sends what was recorded. Because the window is reused, each question sets the text,
 * position and visibility that another may have changed.
 */
#include "events/collection_mission_effects.h"

#include "engine/anim/tween.h"
#include "engine/core/clock.h"
#include "events/protocol/collection_mission_records.h"
#include "foundation/const_functions.h"
#include "foundation/enums/reward_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/sprite.h"

namespace zelk {
namespace {

constexpr uint8_t kStart = 8;
constexpr uint8_t kExtend = 9;
constexpr uint8_t kCancel = 12;
constexpr Vec3 kFeeQuestionAt{-6, -16, 0};
constexpr Vec3 kCancelQuestionAt{-6, 16, 0};
// The fade starts once these seconds are over, so a banner lasts about 2.8 seconds in all, and a
// rank about 1.6.
constexpr float kBannerSeconds = 2.4f;
constexpr float kRankRiseSeconds = 1.2f;
constexpr float kFadeSeconds = 0.4f;
constexpr double kBannersApart = 1;

// Any shape from 3 up reads as clover.
STRING_NUMBER suitWord(uint8_t shape) {
    switch (shape) {
        case 0: return STRING_NUMBER::WORD_SPADE;
        case 1: return STRING_NUMBER::WORD_DIAMOND;
        case 2: return STRING_NUMBER::WORD_HEART;
        default: return STRING_NUMBER::WORD_CLOVER;
    }
}

void replayTweens(Node& root) {
    for (const auto& tween : root.allInChildren<engine::Tween>()) tween->restart();
}

}  // namespace

void CollectionMissionBanners::update() {
    // nextAt_ starts at 0, so the first result need not wait. Three results queued at 10 seconds
    // appear at about 10, 11 and 12, while the earlier banners are still playing.
    if (waiting_.empty() || engine::gameClock().now() < nextAt_) return;
    // A copy, since pop_front destroys the element.
    const Result next = waiting_.front();
    waiting_.pop_front();
    nextAt_ = engine::gameClock().now() + kBannersApart;
    Node& banner = popupLayer(PopupLayer::Effects).createChild("CollectionMissionEffect");
    ui::Layout::load(banner, next.result == toInt(COLLECTION_MISSION_STATUS::SUCCEED)
                                 ? "events/collection_mission_effect"
                                 : "events/collection_mission_effect_failed");
    banner.add<CollectionMissionEffect>().Show(next.shape, next.result);
}

CollectionMissionExtendMenu& extendMenu() {
    return sharedWindow<CollectionMissionExtendMenu>();
}

void CollectionMissionExtendMenu::bind(const ui::Layout& view) {
    Const_Label_Explanation_ = view.find<ui::Label>("Const_Label_Explanation_");
    Label_Value_ = view.find<ui::Label>("Label_Value_");
    Sprite_Type_ = view.find<ui::Sprite>("Sprite_Type_");
    view.onClick("BTN_Yes", this, &CollectionMissionExtendMenu::OnBTN_Yes);
    view.onClick("BTN_No", this, &CollectionMissionExtendMenu::OnBTN_Cancel);
}

void CollectionMissionExtendMenu::showFee(uint8_t ctl, uint8_t type, uint8_t feeKind, int64_t fee) {
    open();
    CtlID_ = ctl;
    MissionType_ = type;
    Label_Value_->node().setActive(true);
    Label_Value_->setText(ConstFunctions::GetStringWith3Dot(fee));
    Const_Label_Explanation_->setText(tr(ctl == kStart ? STRING_NUMBER::CM_ASK_START : STRING_NUMBER::CM_ASK_EXTEND));
    Const_Label_Explanation_->node().setPosition(kFeeQuestionAt);
    // A fee of another kind still shows its amount, but no icon.
    const bool known = feeKind == toInt(REWARD_TYPE::GEM) || feeKind == toInt(REWARD_TYPE::CHIP);
    Sprite_Type_->node().setActive(known);
    if (known) Sprite_Type_->setSprite(feeKind == toInt(REWARD_TYPE::GEM) ? "rewards/Icon_Dia" : "rewards/Icon_Money");
}

void CollectionMissionExtendMenu::Show_Start(const COLLECTION_MISSION_DATA* mission) {
    if (!mission) return;
    showFee(kStart, mission->MissionType_, toInt(mission->StartFee_Type_), mission->StartFee_Value_);
}

void CollectionMissionExtendMenu::Show_Extend(const COLLECTION_MISSION_DATA* mission) {
    // The number of extensions made is also the index of the next fee: after none, entry 0 is
    // asked. At the maximum no fee remains, and the menu does not open.
    if (!mission || mission->ExtendCount_ >= DEFINE_VAL::COLLECTION_MISSION_EXTEND_MAX) return;
    const int extended = mission->ExtendCount_;
    showFee(kExtend, mission->MissionType_, toInt(mission->ExtendFee_Type_[extended]),
            mission->ExtendFee_Value_[extended]);
}

void CollectionMissionExtendMenu::Show_Cancel(uint8_t MissionType) {
    // A mission type of 0 asks nothing and leaves the menu as it is.
    if (MissionType == 0) return;
    open();
    MissionType_ = MissionType;
    CtlID_ = kCancel;
    Label_Value_->setText("");
    // A cancellation has no fee to show; showFee turns the amount on again for the other
    // questions.
    Label_Value_->node().setActive(false);
    Const_Label_Explanation_->setText(
        ui::format("[868686]{0}{1}", tr(STRING_NUMBER::WORD_MISSION), " " + tr(STRING_NUMBER::WORD_CANCEL)));
    Const_Label_Explanation_->node().setPosition(kCancelQuestionAt);
    Sprite_Type_->node().setActive(false);
}

void CollectionMissionExtendMenu::OnBTN_Yes() {
    Hide();
    switch (CtlID_) {
        case kStart: return SendFunctions::ETC_Send_CollectionMissionStart(MissionType_);
        case kExtend: return SendFunctions::ETC_Send_CollectionMissionExtend(MissionType_);
        case kCancel: return SendFunctions::ETC_Send_CollectionMissionCancel(MissionType_);
        default: return;
    }
}

void CollectionMissionEffect::Show(uint8_t Shape, uint8_t Result) {
    // The same test by which update picked the layout, so the two must agree: anything but SUCCEED
    // counts as time run out.
    const bool succeeded = Result == toInt(COLLECTION_MISSION_STATUS::SUCCEED);
    node().setActive(true);
    replayTweens(node());
    const ui::Layout view(node());
    view.find<ui::Label>("Label_Title_")
        ->setText(tr(succeeded ? STRING_NUMBER::CM_SUCCEED : STRING_NUMBER::CM_FAILED_TIME, tr(suitWord(Shape))));
    playSound(succeeded ? SOUND_NUMBER::GET_GEM1 : SOUND_NUMBER::SLOT_FALL);
    // Hide destroys the node and this component with it, so nothing may use either once the fade
    // has ended.
    engine::tweenAlpha(view.node("TweenRoot_"), 0, kFadeSeconds).delayed(kBannerSeconds).then(*this, [this] {
        Hide();
    });
}

void CollectionMission_LabelEffect::setNumber(std::string_view rank) {
    node().setActive(true);
    const ui::Layout view(node());
    // More than one label may bear this name, and all of them must show the rank.
    for (const Ref<ui::Label>& label : view.findAll<ui::Label>("Label_Value_")) label->setText(rank);
    replayTweens(node());
    playSound(SOUND_NUMBER::BUTTON_COLLECTION);
    engine::tweenAlpha(view.node("TweenRoot_"), 0, kFadeSeconds).delayed(kRankRiseSeconds).then(*this, [this] {
        Hide();
    });
}

}  // namespace zelk
