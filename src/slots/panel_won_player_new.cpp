/*
 * Fills the winners' window, where a tab stands for a mini slot and the list shows its winners.
 * Show, RefreshInit and a tab's click all end in Refresh, which rebuilds the rows from the list
 * Manager_Slot holds for that slot. They share Selected_index_, which nothing here resets on
 * closing, so a later Show of the same object returns to the last tab. The rows are throwaway
 * nodes, kept in WonList_ until the next Refresh destroys them.
 */
#include "slots/panel_won_player_new.h"

#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/reward_type.h"
#include "foundation/services/analytics.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/sounds/sound_number.h"
#include "foundation/strings/string_manager.h"
#include "slots/manager_slot.h"
#include "slots/view/money_icons.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/sprite.h"

namespace zelk {
namespace {

// Rows run downwards from here: the seventh, the last that kRows allows, lands at 265 - 6 * 90 =
// -275.
constexpr float kFirstRowY = 265;
constexpr float kRowPitch = 90;
constexpr int kTabs = 5;

}  // namespace

void WonUserListItem::bind(const ui::Layout& row) {
    Label_ID_ = row.find<ui::Label>("Label_ID_");
    Label_Date_ = row.find<ui::Label>("Label_Date_");
    Label_Multiplication_ = row.find<ui::Label>("Label_Multiplication_");
    Sprite_Type_ = row.find<ui::Sprite>("Sprite_Type_");
}

// Despite its name, multiplication takes the finished text of the amount, which Refresh makes with
// GetChipsString. Needs bind first, as the labels and the sprite are used unchecked.
void WonUserListItem::Set(const std::string& usernick, const std::string& date, const std::string& multiplication,
                          REWARD_TYPE reward_type) {
    if (const char* icon = slots::moneyIcon(reward_type)) {
        Sprite_Type_->node().setActive(true);
        Sprite_Type_->setSprite(icon);
    } else {
        Sprite_Type_->node().setActive(false);
    }
    // Only chips outside the Korean edition get the sign: a text of 500 then reads "$ 500", while
    // other rewards keep the bare text.
    const bool dollars = !ConstValues::IsKoreanEdition() && reward_type == REWARD_TYPE::CHIP;
    Label_Multiplication_->setText(dollars ? "$ " + multiplication : multiplication);
    Label_ID_->setText(usernick);
    Label_Date_->setText(date);
}

void Panel_WonPlayer_New::bind(const ui::Layout& view) {
    Sprite_Tap_ = view.findAll<ui::Sprite>("Sprite_Tap_");
    Sprite_1st_ = view.node("Sprite_1st_");
    Label_Title_ = view.find<ui::Label>("Label_Title_");
    UIGrid_ = view.node("UIGrid_");
    Button_Slot5_ = view.node("OnBTN_Rank5");
    Rows_ = view.node("Rows");
    // The handler captures tab by value; a reference would dangle once the loop has ended.
    for (int tab = 1; tab <= kTabs; ++tab)
        view.onClick("OnBTN_Rank" + std::to_string(tab), this, [this, tab] { Refresh(tab); });
    view.onClick("BTN_Close_Won", this, &Panel_WonPlayer_New::OnBTN_Close);
}

void Panel_WonPlayer_New::Show() {
    open();
    const bool five = Manager_Slot::Instance().SlotInfoList_.size() > 4;
    auto& grid = *UIGrid_->get<ui::Grid>();
    grid.cell.x = five ? 400 : 450;
    Button_Slot5_->setActive(five);
    grid.reposition();
    // The index starts at -1, so the first opening lands on tab 1. Setting it before the call also
    // keeps Refresh silent, since the click sounds only when the argument differs from
    // Selected_index_.
    if (Selected_index_ < 1) Selected_index_ = 1;
    Refresh(Selected_index_);
    FirebaseAnalyticsManager::GetInst()->FirebaseLogEvent("슬롯머신_1등당첨자확인");
}

void Panel_WonPlayer_New::RefreshInit() {
    if (Selected_index_ < 1) Selected_index_ = 1;
    Refresh(Selected_index_);
}

void Panel_WonPlayer_New::Refresh(int SlotIndex) {
    Label_Title_->setText(tr("N_RANK", 1) + " " + tr("SHOW_WON_USER"));
    if (SlotIndex != Selected_index_) playSound(SOUND_NUMBER::CLICK);
    Selected_index_ = SlotIndex;
    Sprite_1st_->setActive(true);
    // Sprites count from 0 and slots from 1: with slot 3 selected, element 2 gets full brightness
    // and the others 110. Sprite_Tap_ must therefore be in tab order.
    for (int i = 0; i < static_cast<int>(Sprite_Tap_.size()); ++i) {
        const int shade = Selected_index_ == i + 1 ? 255 : 110;
        Sprite_Tap_[i]->setColor(Color::bytes(shade, shade, shade));
    }
    // The old rows go before the lookup, so a slot without a list shows no rows rather than those
    // of the tab before.
    for (const Ref<Node>& row : WonList_) row->destroy();
    WonList_.clear();
    const WonPlayerList_New* winners = Manager_Slot::Instance().GetWinnerList_New(static_cast<uint8_t>(SlotIndex), 0);
    if (!winners) return;
    float y = kFirstRowY;
    for (const WonPlayer_New& winner : winners->List_) {
        if (static_cast<int>(WonList_.size()) == kRows) break;
        const ui::Layout row = view().instantiate("WonUserListItem", *Rows_);
        row.root().setPosition({0, y, 0});
        auto& item = row.root().add<WonUserListItem>();
        item.bind(row);
        item.Set(winner.UserNick_, winner.RegDate_, ConstFunctions::GetChipsString(winner.RewardValue_),
                 winner.RewardType_);
        WonList_.push_back(row.root());
        y -= kRowPitch;
    }
}

void Panel_WonPlayer_New::OnBTN_Close() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

}  // namespace zelk
