/*
 * Draws the daily check-in calendar, both as a tab and as a separate attendance window, and sends
 * the check-in request. Both panels hold a DailyEventRows, which makes one row per day on the
 * first build and from then on refills those rows from UserDailyEventManager. Nothing is marked as
 * checked on a press: the rows and the button change when a refresh reads new data from the
 * manager. The attendance window also shows the day's rewards and stays open until the check-in is
 * done.
 */
#include "events/panel_daily.h"

#include "events/user_daily_event_manager.h"
#include "foundation/const_functions.h"
#include "foundation/enums/reward_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"

namespace zelk {
namespace {

constexpr float kPastDayAlpha = 180.0f / 255;
constexpr int kRewardScale = 2;
constexpr int kRewardRise = 300;
constexpr float kGemAfterChipSeconds = 2;

UserDailyEventManager& days() {
    return UserDailyEventManager::Instance();
}

// isDailyEventCheck() is true while the check-in is still to be made, and false once it is done.
// The button colours, the reward popups and the closing of the attendance window all rest on this
// sense.
std::string checkCaption() {
    return tr(days().isDailyEventCheck() ? STRING_NUMBER::DAILY_ATTEND : STRING_NUMBER::DAILY_EVENT_CHECK_FINISH);
}

}  // namespace

void DailyEventItem::awake() {
    const ui::Layout row = ui::Layout::load(node(), "events/daily_event_item");
    Root_ = row.find("Root_");
    CurPos_ = row.find("CurPos_");
    Stamp_ = row.find("Stamp_");
    Chip_ = row.find("Chip_");
    Dia_ = row.find("Dia_");
    Label_Day_ = row.findAll<ui::Label>("Label_Day_");
    Label_Chip_Count_ = row.find<ui::Label>("Label_Chip_Count_");
    Label_Gem_Count_ = row.find<ui::Label>("Label_Gem_Count_");
    row.onClick("Root_", this, &DailyEventItem::OnBTN_DailyEventCheck);
}

// Fills the row for a day counted from 0, so index 0 reads "Day 1". A reward of 0 hides its icon
// and leaves the old count text unchanged. The status is kept because the row's click handler
// tests it later.
void DailyEventItem::Set(int dayindex, int64_t reward_chip, int64_t reward_gem, int status) {
    const std::string day = ui::format("Day {0}", dayindex + 1);
    for (const auto& label : Label_Day_) label->setText(day);
    event_index_ = dayindex;
    Status_ = status;
    Chip_->setActive(reward_chip > 0);
    if (reward_chip > 0) Label_Chip_Count_->setText(ConstFunctions::GetChipsString(reward_chip));
    Dia_->setActive(reward_gem > 0);
    if (reward_gem > 0) Label_Gem_Count_->setText(ConstFunctions::GetChipsString(reward_gem));
    // A status equal to WON_1 gets no stamp; only higher ones do.
    Stamp_->setActive(status > toInt(DAILY_EVENT_STATE::WON_1));
    // With CurPos_ at 3, rows 0 to 2 are faded to about 0.71, row 3 ("Day 4") gets the yellow
    // label and the marker, and later rows stay white at full alpha.
    Root_->setAlpha(dayindex < days().CurPos_ ? kPastDayAlpha : 1);
    const bool today = dayindex == days().CurPos_;
    // Every day label gets the text but only the first is coloured, so the layout must hold at
    // least one.
    Label_Day_[0]->setColor(today ? Color::bytes(255, 227, 0) : Color::white());
    CurPos_->setActive(today);
}

void DailyEventItem::OnBTN_DailyEventCheck() {
    // Any row of a day without a check-in sends it; the server checks today's.
    if (Status_ != 0 || !days().isDailyEventCheck()) return;
    playSound(SOUND_NUMBER::CLICK);
    SendFunctions::Send_Req_DailyEventCheck();
}

void DailyEventRows::bind(const ui::Layout& view) {
    UITable_List_ = view.find("UITable_List_");
    view_ = view.find<ui::ScrollView>("List_");
    UISprite_Button_DailyCheck_ = view.find<ui::Sprite>("UISprite_Button_DailyCheck_");
    Label_DailyCheck_ = view.find<ui::Label>("Label_DailyCheck_");
}

// Rows are made once, while the map is empty; later calls only refill them. If the manager has no
// days yet, the map stays empty and the next call tries again.
void DailyEventRows::Build_Daily_Event_List() {
    if (DailyEvent_List_.empty()) {
        const int kept = static_cast<int>(days().List_.size());
        for (int k = 0; k < kept; ++k) {
            // Padded names keep text order equal to day order: 0009 comes before 0010, where plain
            // 10 would sort before 9.
            Node& row = UITable_List_->createChild(ui::format("{0:D4}", k));
            DailyEvent_List_[k] = row.add<DailyEventItem>();
        }
    }
    refresh();
}

void DailyEventRows::refresh() {
    UISprite_Button_DailyCheck_->setColor(days().isDailyEventCheck() ? Color::bytes(19, 255, 255) : Color::white());
    Label_DailyCheck_->setText(checkCaption());
    const int kept = static_cast<int>(days().List_.size());
    for (int k = 0; k < kept; ++k) {
        const DAILYEVENT_DATA* day = days().day(k);
        const auto row = DailyEvent_List_.find(k);
        // Skips a day without data and a day without a row, such as one added to the manager's
        // list after the rows were made.
        if (!day || row == DailyEvent_List_.end() || !row->second) continue;
        row->second->Set(k, day->RewardChip_, day->RewardGem_, day->CurCount_);
        row->second->node().setActive(true);
    }
    // Runs after the rows have been activated, so the grid places them in their final state, and
    // the scroll reset follows the new placement.
    if (const auto grid = UITable_List_->get<ui::Grid>()) grid->reposition();
    view_->resetPosition();
}

void Panel_Daily::awake() {
    const ui::Layout view = ui::Layout::load(node(), "events/panel_daily");
    rows_.bind(view);
    Label_DailyEvent_Explain_ = view.find<ui::Label>("Label_DailyEvent_Explain_");
    view.onClick("UISprite_Button_DailyCheck_", this, &Panel_Daily::OnBTN_DailyCheck);
}

void Panel_Daily::Show() {
    node().setActive(true);
    Label_DailyEvent_Explain_->setText(tr(STRING_NUMBER::AT_LEAST_WIN, 1));
    Build_Daily_Event_List();
}

void Panel_Daily::Hide() {
    node().setActive(false);
}

void Panel_Daily::Build_Daily_Event_List() {
    rows_.Build_Daily_Event_List();
}

// Refills existing rows only; before the first build it updates just the button and its caption.
void Panel_Daily::Refesh_Daily_Event_List() {
    rows_.refresh();
}

void Panel_Daily::OnBTN_DailyCheck() {
    // The server decides whether today can be checked.
    playSound(SOUND_NUMBER::CLICK);
    SendFunctions::Send_Req_DailyEventCheck();
}

void Panel_Attendance::bind(const ui::Layout& view) {
    rows_.bind(view);
    Label_Attendance_ = view.findAll<ui::Label>("Label_Attendance_");
    view.onClick("UISprite_Button_DailyCheck_", this, &Panel_Attendance::OnBTN_DailyCheck);
}

void Panel_Attendance::Show() {
    open();
    for (const auto& label : Label_Attendance_) label->setText(tr(STRING_NUMBER::WORD_ZELKGAME_ATTENDANCE));
    Build_Daily_Event_List();
}

// Refuses to close while the check-in is open and shows a message instead. The exit button comes
// through here too, so it obeys the same rule.
void Panel_Attendance::Hide() {
    if (days().isDailyEventCheck()) {
        PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL, tr(STRING_NUMBER::AT_LEAST_WIN));
        return;
    }
    Window::Hide();
}

void Panel_Attendance::Build_Daily_Event_List() {
    rows_.Build_Daily_Event_List();
    Refesh();
}

void Panel_Attendance::Refesh() {
    rows_.refresh();
    // Null when the manager has no entry for the current position; no reward is shown then.
    const DAILYEVENT_DATA* today = days().day(days().CurPos_);
    if (!today || days().isDailyEventCheck()) return;
    // Each showing after the check-in plays the day's rewards again.
    const std::string title = tr(STRING_NUMBER::BONUS_GET_DAILY_CHECK);
    const auto popups = PopupManager::GetInst();
    const bool chips = today->RewardChip_ > 0;
    if (chips) popups->ShowReward(title, REWARD_TYPE::CHIP, today->RewardChip_, {}, kRewardScale, kRewardRise);
    // Gems wait two seconds if chips are shown first. A day with 5000 chips and 3 gems shows the
    // chips at once and the gems later; a day with gems alone shows them without delay.
    if (today->RewardGem_ > 0) {
        popups->ShowReward(chips ? kGemAfterChipSeconds : 0.0f, title, REWARD_TYPE::GEM, today->RewardGem_, {},
                           kRewardScale, kRewardRise);
    }
}

void Panel_Attendance::OnBTN_Exit() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

void Panel_Attendance::OnBTN_DailyCheck() {
    playSound(SOUND_NUMBER::CLICK);
    // After the check-in a press only clicks, while Panel_Daily's button sends the request every
    // time.
    if (days().isDailyEventCheck()) SendFunctions::Send_Req_DailyEventCheck();
}

}  // namespace zelk
