/*
 * Binds a table of named buttons to functions that open a store, a goals page, a lobby window or a
 * game, and writes the player's balances into the labels. The labels are read afresh from
 * UserInfoManager on refresh, and update calls refresh too, so no signal for a change of money has
 * to be connected here.
 */
#include "lobby/top_bar/panel_item_navigation.h"

#include "events/panel_user_goal.h"
#include "foundation/const_values.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/user_info_manager.h"
#include "lobby/carousel/panel_game_select_new.h"
#include "lobby/lobby_event_receiver.h"
#include "lobby/notices/lobby_shortcuts.h"
#include "lobby/top_bar/bank_line.h"
#include "widgets/effects/button_warning.h"
#include "widgets/money/panel_money_table.h"

namespace zelk {
namespace {

LobbyEventReceiver& lobby() {
    return *LobbyEventReceiver::GetInst();
}

Panel_UserGoal& openGoals() {
    auto& goals = sharedWindow<Panel_UserGoal>();
    goals.Show();
    return goals;
}

// Lambdas without captures convert to plain function pointers, so the table can be constexpr, and
// the lobby or popup manager is looked up only at the click. bind goes through the whole table, so
// a new entry needs a button of that name in the layout.
constexpr std::pair<std::string_view, void (*)()> kShortcuts[] = {
    {"Go_Store", [] { PopupManager::GetInst()->Show_PIG_Store(); }},
    {"Go_Store_ZelkPoint", [] { PopupManager::GetInst()->ShowStore(true); }},
    {"Go_Store_Chip", [] { PopupManager::GetInst()->Show_PIG_Store(); }},
    {"Go_Daily", [] { openGoals().OnBTN_Daily(); }},
    {"Go_Quest", [] { openGoals().OnBTN_Quest(); }},
    {"Go_CollectionMission", [] { openGoals().OnBTN_CollectionMission(); }},
    {"Go_Budy", [] { openLobbyWindow(PANEL_INDEX::BUDDY); }},
    {"Go_Baccarat", [] { lobby().Panel_GameSelect_->OnBTN_Baccarat(); }},
    {"Go_BlackJack", [] { lobby().Panel_GameSelect_->OnBTN_Blackjack(); }},
    {"Go_7Poker", [] { lobby().Panel_GameSelect_->OnBTN_7Poker(); }},
    {"Go_Badugi", [] { lobby().Panel_GameSelect_->OnBTN_Badugi(); }},
    {"Go_Holdem", [] { lobby().Panel_GameSelect_->OnBTN_Holdem(); }},
    {"Go_GoStop", [] { lobby().Panel_GameSelect_->OnBTN_GoStop(); }},
    {"Go_Slot", [] { lobby().OnBTN_Spin(); }},
    {"Go_Bank", [] { lobby().OnBTN_Bank(); }},
};

}  // namespace

void Panel_ItemNavigation::bind(const ui::Layout& view) {
    view.onClick("Background", this, &Window::Hide);
    for (const auto& [button, go] : kShortcuts) {
        view.onClick(button, this, [this, go] {
            // Hide is called before the shortcut, so this window is already on its way out when
            // the next one opens.
            Hide();
            go();
        });
    }
    // The loop above binds this button in every edition; outside the GoStop edition it is merely
    // hidden.
    view.show("Go_GoStop", ConstValues::IsGoStopEdition());

    view.node("Button_Warning").add<Button_Warning>();
    // Created under this window's parent, as a sibling, so that hiding this window does not hide
    // the money table with it. The node must therefore have a parent by the time bind runs.
    const Ref<Panel_MoneyTable> chipValues(node().parent()->createChild("Panel_MoneyTable").add<Panel_MoneyTable>());
    view.onClick("BTN_MoneyTable", this, [chipValues] { chipValues->Show(); });
}

void Panel_ItemNavigation::refresh() {
    using namespace ConstFunctions;
    const auto& user = UserInfoManager::Instance();
    view().setText("LB_ZelkPoint", GetStringWith3Dot(user.REM_ZelkPoint_));
    view().setText("LB_Chip", GetChipsString(user.REM_Chip_));
    view().setText("LB_Gem", GetChipsString(user.REM_Gem_));
    view().show("Row_Token", user.isUseChip2());
    view().setText("LB_Token_Coupon", GetChipsString(user.REM_Chip2_));
    showBankLine(view());
}

}  // namespace zelk
