// Which windows are up, and what that means for the hall behind them.

#include <algorithm>

#include "events/panel_event_viewer.h"
#include "foundation/hide_game_object_manager.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/user_info_manager.h"
#include "lobby/lobby_event_receiver.h"
#include "lobby/navi_manager_manager.h"
#include "lobby/panel_for_hard_obj_deactive.h"
#include "lobby/tables/panel_lobby_table_list.h"
#include "lobby/tables/panel_lobby_table_list_new.h"
#include "profile/panel_rank_new.h"
#include "shop/panel_time_event_poup.h"
#include "slots/panel_mini_slot_new.h"
#include "slots/panel_slot_selection.h"

namespace zelk {
namespace {

template <class... Windows>
bool anyOpen(const Windows&... windows) {
    return (windows.isOpen() || ...);
}

bool needsClassicList(GAME_TYPE game) {
    const auto& user = UserInfoManager::Instance();
    const bool listsTables = game == GAME_TYPE::BACCARAT || game == GAME_TYPE::BLACKJACK || game == GAME_TYPE::GOSTOP;
    return listsTables || user.AdminLevel_ != 0 || user.REWARD_TYPE_PHBG_ != REWARD_TYPE::CHIP ||
           user.NODE_E_SHOW_TABLE_TYPE_ > NODE_E_SHOW_TABLE_TYPE::ESTT_SHOW_CATEGORY;
}

}  // namespace

void LobbyEventReceiver::ChangeGame(GAME_TYPE gametype) {
    auto& user = UserInfoManager::Instance();
    if (std::exchange(user.GAME_TYPE_For_NewOrOldTable_, gametype) != gametype)
        user.REWARD_TYPE_PHBG_ = REWARD_TYPE::CHIP;
    if (needsClassicList(gametype)) {
        if (const auto other = Panel_LobbyTableList_NEW_.ifOpen()) other->Hide();
        Panel_LobbyTableList_->ChangeGame(gametype);
    } else {
        if (const auto other = Panel_LobbyTableList_.ifOpen()) other->Hide();
        Panel_LobbyTableList_NEW_->ChangeGame(gametype);
    }
}

void LobbyEventReceiver::refreshTable(GAME_TYPE game, int tableIndex) {
    if (const auto list = Panel_LobbyTableList_.ifOpen()) list->RefreshTable(game, tableIndex);
    if (const auto list = Panel_LobbyTableList_NEW_.ifOpen()) list->RefreshTable(game, tableIndex);
}

void LobbyEventReceiver::PokerGroupTable_Refresh() {
    if (const auto list = Panel_LobbyTableList_.ifOpen()) list->PokerGroupTable_Refresh();
}

void LobbyEventReceiver::PokerGroupTable_UserCount() {
    if (const auto list = Panel_LobbyTableList_.ifOpen()) list->PokerGroupTable_UserCount();
}

void LobbyEventReceiver::hideTableLists() {
    if (const auto list = Panel_LobbyTableList_.ifOpen()) list->Hide();
    if (const auto list = Panel_LobbyTableList_NEW_.ifOpen()) list->Hide();
}

void LobbyEventReceiver::GoShopCallbak() {
    hideTableLists();
    PopupManager::GetInst()->ShowStore(true);
}

void LobbyEventReceiver::Hide_Slot_All() {
    if (const auto selection = Panel_Slot_Selection_.ifOpen()) selection->Hide();
    for (const auto& window : Panel_MiniSlot_New_) {
        if (const auto slot = window.ifOpen()) slot->Hide();
    }
    PlayBMG();
}

bool LobbyEventReceiver::IsPanel_MiniSlot_NewShowing() const {
    return Panel_Slot_Selection_.isOpen() ||
           std::ranges::any_of(Panel_MiniSlot_New_, &SharedWindow<Panel_MiniSlot_New>::isOpen);
}

bool LobbyEventReceiver::IsSubPanelShowing() const {
    const auto popups = PopupManager::GetInst();
    if (const auto banner = Panel_EventViewer_.ifOpen()) {
        if (banner->isSubPanelShowing()) return true;
    }
    if (const auto offers = Panel_Time_Event_PoUp_.ifOpen()) {
        if (offers->isOfferShowing()) return true;
    }
    return anyOpen(Panel_Rank_, Panel_History_, Panel_Mail_V2_, Panel_UserMemo_, Panel_TreasureChest_, Panel_SP_Event_,
                   Panel_Family_, Panel_Menu_, Panel_HallOfFrame_NEW_, Panel_NewGame_, Panel_LobbyTableList_NEW_,
                   Panel_Invite_, Panel_AttendanceWeek_, Panel_Ladder_, Panel_UserGoal_, Panel_GameCenter_,
                   Panel_GameCountEvent_, Panel_JackpotLand_, Panel_FreeChip_, Panel_Lottery_Ticket_) ||
           anyOpen(popups->Panel_UserInfoManager_, popups->Panel_EventWebView_, popups->Panel_WebView_,
                   popups->Panel_PIG_EVENT_, popups->Panel_Review_) ||
           popups->IsShowSubPanel() || IsPanel_MiniSlot_NewShowing() || NaviManagerManager::GetInst()->isLoginShowing();
}

bool LobbyEventReceiver::CheckNeedToDeactiveHardObj() const {
    if (Panel_Tutorial_NEW_.isOpen()) return false;
    if (const auto board = Panel_Rank_NEW_.ifOpen()) {
        if (board->isOwnRowAnimating()) return false;
    }
    const auto& stack = HideGameObjectManager::Instance().entries();
    if (stack.size() != 1) return !stack.empty();

    // These leave most of the hall in view.
    const std::string& window = stack.front().panel->name();
    return window != "Panel_UserInfoManager_" && window != "Panel_Invite_" && window != "Panel_GameCenter_";
}

void LobbyEventReceiver::OnOff_HardObjs(bool bActive) {
    if (OBJ_HardObjs.front()->activeInHierarchy() == bActive) return;
    for (const auto& object : OBJ_HardObjs) object->setActive(bActive);
    if (bActive) {
        Panel_For_HardObj_Deactive_->Hide();
    } else {
        Panel_For_HardObj_Deactive_->Show();
    }
}

}  // namespace zelk
