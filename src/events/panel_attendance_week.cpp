/*
 * Shows seven days of attendance rewards, lets the player check in for today and announces the
 * rewards once that is done. The state lives in UserDailyEventManager; the window and its two
 * kinds of day component hold widgets and copy the manager's state into them on each Refesh. A tap
 * sends the request and changes nothing on screen, and Receive_Today relies on the manager having
 * already recorded the finished check-in.
 */
#include "events/panel_attendance_week.h"

#include "events/user_daily_event_manager.h"
#include "foundation/const_functions.h"
#include "foundation/enums/reward_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/services/analytics.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/sprite.h"
#include "ui/widget.h"

namespace zelk {
namespace {

constexpr Vec3 kTodayAboveReward{0, 265, 0};
constexpr int kAttendanceRewardScale = 2;
constexpr int kRewardRise = 300;
constexpr float kGemAfterChipSeconds = 2;

UserDailyEventManager& days() {
    return UserDailyEventManager::Instance();
}

// isDailyEventCheck() is true while today's check-in can still be made, and false once it is done.
std::string checkCaption() {
    return tr(days().isDailyEventCheck() ? STRING_NUMBER::DAILY_ATTEND : STRING_NUMBER::DAILY_EVENT_CHECK_FINISH);
}

// A label and the labels below it, which show the same text.
std::vector<Ref<ui::Label>> labelsOf(const Ref<Node>& node) {
    std::vector<Ref<ui::Label>> labels;
    for (const auto& label : node->allInChildren<ui::Label>()) labels.emplace_back(label);
    return labels;
}

}  // namespace

void DailyEventDayMark::awake() {
    const ui::Layout mark(node());
    LB_Day_ = mark.find<ui::Label>("LB_Day_");
    Check_ = mark.find("Check_");
}

// Day counts from 0 and is shown from 1. Status is the day's CurCount_, read as a
// DAILY_EVENT_STATE: only REWARDED gives the check mark and the blue caption.
void DailyEventDayMark::Set(int Day, int Status) {
    // The number and the word for a day: "3일", "Day 3".
    LB_Day_->setText(tr("ATTEND_DAY_MARK", Day + 1));
    const bool rewarded = Status == toInt(DAILY_EVENT_STATE::REWARDED);
    Check_->setActive(rewarded);
    LB_Day_->setColor(rewarded ? Color::bytes(0, 116, 255) : Color::white());
}

void DailyEventReward::awake() {
    const ui::Layout reward(node());
    Chip_ = reward.find("Chip_");
    Gem_ = reward.find("Gem_");
    Picture_Chip_ = reward.find("Picture_Chip_");
    Picture_Gem_ = reward.find("Picture_Gem_");
    LB_Chip_ = labelsOf(reward.find("LB_Chip_"));
    LB_Gem_ = labelsOf(reward.find("LB_Gem_"));
    width_ = reward.find<ui::Widget>("Card_")->size().x;
}

// Without a record for the day the card keeps what it showed before. Both amounts are written even
// when zero, since the node of an unpaid kind is hidden below.
void DailyEventReward::Set(int Day, int /*Status*/) {
    const DAILYEVENT_DATA* day = days().day(Day);
    if (!day) return;
    for (const auto& label : LB_Chip_) label->setText(ConstFunctions::GetChipsString(day->RewardChip_));
    for (const auto& label : LB_Gem_) label->setText(ConstFunctions::GetChipsString(day->RewardGem_));
    // A card shows the kinds that the day pays, side by side when it pays both.
    const bool chips = day->RewardChip_ > 0;
    const bool gems = day->RewardGem_ > 0;
    Chip_->setActive(chips);
    Gem_->setActive(gems);
    Picture_Chip_->setActive(chips);
    // One picture at most: chips take precedence when the day pays both.
    Picture_Gem_->setActive(gems && !chips);
    // On a card 200 wide that pays both, chips go to x -50 and gems to +50. A single kind goes to
    // 0, which also undoes an earlier shift.
    const float apart = chips && gems ? width_ / 4 : 0;
    Chip_->setX(-apart);
    Gem_->setX(apart);
}

void Panel_AttendanceWeek::bind(const ui::Layout& view) {
    UISprite_Button_DailyCheck_ = view.find<ui::Sprite>("UISprite_Button_DailyCheck_");
    Label_DailyCheck_ = view.find<ui::Label>("Label_DailyCheck_");
    Label_Attendance_ = view.findAll<ui::Label>("Label_Attendance_");
    TodayEffect_NEW = view.find("TodayEffect_NEW");
    // The layout must number its day nodes 0 to 6. They are added in that order, so a position in
    // either list is the day's number, as Refesh expects.
    for (int d = 0; d < kDays; ++d) {
        DailyEventDayMark_.push_back(view.find(ui::format("DailyEventDayMark_{0}", d))->add<DailyEventDayMark>());
        DailyEventReward_.push_back(view.find(ui::format("DailyEventReward_{0}", d))->add<DailyEventReward>());
    }
    view.onClick("UISprite_Button_DailyCheck_", this, &Panel_AttendanceWeek::OnBTN_DailyCheck);
}

void Panel_AttendanceWeek::Show() {
    open();
    FirebaseAnalyticsManager::GetInst()->FirebaseLogEvent("퀘스트_출석체크");
}

void Panel_AttendanceWeek::refresh() {
    for (const auto& label : Label_Attendance_) label->setText(tr(STRING_NUMBER::WORD_ZELKGAME_ATTENDANCE));
    Refesh();
}

void Panel_AttendanceWeek::OnBTN_Exit() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

void Panel_AttendanceWeek::Refesh() {
    Label_DailyCheck_->setText(checkCaption());
    // Gold while today's check-in is open; grey once it is done.
    UISprite_Button_DailyCheck_->setSprite(days().isDailyEventCheck() ? "kit/button_gold" : "kit/button_disabled");
    for (int d = 0; d < kDays; ++d) {
        const DAILYEVENT_DATA* day = days().day(d);
        if (!day) continue;
        DailyEventDayMark_[d]->Set(d, day->CurCount_);
        DailyEventReward_[d]->Set(d, day->CurCount_);
    }
    if (!days().isDailyEventCheck()) {
        TodayEffect_NEW->setActive(false);
        return;
    }
    TodayEffect_NEW->setActive(true);
    const int today = days().CurPos_;
    // Today may lie outside the seven days shown; the effect is then not moved, and the list is
    // not read out of range.
    if (today >= 0 && today < kDays) {
        TodayEffect_NEW->setPosition(DailyEventReward_[today]->node().position() + kTodayAboveReward);
    }
}

void Panel_AttendanceWeek::OnBTN_DailyCheck() {
    playSound(SOUND_NUMBER::CLICK);
    // Once the check-in is done a tap makes only its sound, so no second request goes out.
    if (days().isDailyEventCheck()) SendFunctions::Send_Req_DailyEventCheck();
}

// Call it after the manager has marked the check-in as done and while CurPos_ still points at that
// day; before that it returns without a popup. A day that pays both kinds gets two popups, chips
// first, and a zero amount gets none.
void Panel_AttendanceWeek::Receive_Today() {
    const DAILYEVENT_DATA* today = days().day(days().CurPos_);
    if (!today || days().isDailyEventCheck()) return;
    const std::string title = tr(STRING_NUMBER::BONUS_GET_DAILY_CHECK);
    const auto popups = PopupManager::GetInst();
    if (today->RewardChip_ > 0)
        popups->ShowReward_Mail(title, REWARD_TYPE::CHIP, today->RewardChip_, {}, kAttendanceRewardScale, kRewardRise);
    // The mail queue shows its effects two seconds apart: that is the gems' delay after the chips.
    static_assert(kGemAfterChipSeconds == 2);
    if (today->RewardGem_ > 0)
        popups->ShowReward_Mail(title, REWARD_TYPE::GEM, today->RewardGem_, {}, kAttendanceRewardScale, kRewardRise);
}

}  // namespace zelk
