// Which windows are up, and what that means for the hall behind them.

#include <algorithm>

#include "events/panel_event_viewer.h"
#include "foundation/enums/game_type.h"
#include "foundation/enums/node_e_show_table_type.h"
#include "foundation/enums/reward_type.h"
#include "foundation/hide_game_object_manager.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/user_info_manager.h"
#include "lobby/lobby_event_receiver.h"
#include "lobby/navi_manager_manager.h"
#include "lobby/panel_for_hard_obj_deactive.h"
#include "lobby/tables/panel_lobby_table_list.h"
#include "lobby/tables/panel_lobby_table_list_new.h"
#include "lobby/tutorial/panel_tutorial_new.h"
#include "profile/panel_rank_new.h"
#include "shop/panel_time_event_poup.h"
#include "slots/panel_mini_slot_new.h"
#include "slots/panel_slot_selection.h"

namespace zelk {
namespace {

// One reason is enough for the classic list. A user with admin level 0, chips and the category
// view gets the new list for other games, but the classic one for baccarat.
bool needsClassicList(GAME_TYPE game) {
    const auto& user = UserInfoManager::Instance();
    const bool listsTables = game == GAME_TYPE::BACCARAT || game == GAME_TYPE::BLACKJACK || game == GAME_TYPE::GOSTOP;
    return listsTables || user.AdminLevel_ != 0 || user.REWARD_TYPE_PHBG_ != REWARD_TYPE::CHIP ||
           user.NODE_E_SHOW_TABLE_TYPE_ > NODE_E_SHOW_TABLE_TYPE::ESTT_SHOW_CATEGORY;
}

}  // namespace

void LobbyEventReceiver::ChangeGame(GAME_TYPE gametype) {
    auto& user = UserInfoManager::Instance();
    // std::exchange stores the new game and returns the old one in a single step. Only a real
    // change resets the reward type to chips; choosing the same game again keeps it. This must
    // come before needsClassicList, which reads the reward type and would otherwise pick the
    // classic list because of the previous game's setting.
    if (std::exchange(user.GAME_TYPE_For_NewOrOldTable_, gametype) != gametype)
        user.REWARD_TYPE_PHBG_ = REWARD_TYPE::CHIP;
    if (needsClassicList(gametype)) {
        // The other list is hidden first, so the two never stay up together after a switch.
        if (const auto other = ifOpen<Panel_LobbyTableList_NEW>()) other->Hide();
        sharedWindow<Panel_LobbyTableList>().ChangeGame(gametype);
    } else {
        if (const auto other = ifOpen<Panel_LobbyTableList>()) other->Hide();
        sharedWindow<Panel_LobbyTableList_NEW>().ChangeGame(gametype);
    }
}

void LobbyEventReceiver::refreshTable(GAME_TYPE game, int tableIndex) {
    if (const auto list = ifOpen<Panel_LobbyTableList>()) list->RefreshTable(game, tableIndex);
    if (const auto list = ifOpen<Panel_LobbyTableList_NEW>()) list->RefreshTable(game, tableIndex);
}

// Only the classic list is told about poker groups; nothing happens while it is closed.
void LobbyEventReceiver::PokerGroupTable_Refresh() {
    if (const auto list = ifOpen<Panel_LobbyTableList>()) list->PokerGroupTable_Refresh();
}

void LobbyEventReceiver::PokerGroupTable_UserCount() {
    if (const auto list = ifOpen<Panel_LobbyTableList>()) list->PokerGroupTable_UserCount();
}

void LobbyEventReceiver::hideTableLists() {
    if (const auto list = ifOpen<Panel_LobbyTableList>()) list->Hide();
    if (const auto list = ifOpen<Panel_LobbyTableList_NEW>()) list->Hide();
}

void LobbyEventReceiver::GoShopCallbak() {
    // The table lists are put away before the store opens.
    hideTableLists();
    PopupManager::GetInst()->ShowStore(true);
}

void LobbyEventReceiver::Hide_Slot_All() {
    if (const auto selection = ifOpen<Panel_Slot_Selection>()) selection->Hide();
    for (int slot = 1; slot <= Panel_MiniSlot_New::kSlots; ++slot) {
        if (const auto window = ifOpen<Panel_MiniSlot_New>(slot)) window->Hide();
    }
    // Runs after the slot windows have been told to hide, and also when none of them was open.
    PlayBMG();
}

bool LobbyEventReceiver::IsPanel_MiniSlot_NewShowing() const {
    if (isWindowOpen<Panel_Slot_Selection>()) return true;
    for (int slot = 1; slot <= Panel_MiniSlot_New::kSlots; ++slot) {
        if (isWindowOpen<Panel_MiniSlot_New>(slot)) return true;
    }
    return false;
}

bool LobbyEventReceiver::IsSubPanelShowing() const {
    return anyWindowOpen() || NaviManagerManager::GetInst()->isLoginShowing();
}

bool LobbyEventReceiver::CheckNeedToDeactiveHardObj() const {
    // The tutorial, and below it the player's own rank row in motion, keep the hall's objects on
    // whatever else is stacked, so both are tested before the stack.
    if (isWindowOpen<Panel_Tutorial_NEW>()) return false;
    if (const auto board = ifOpen<Panel_Rank_NEW>()) {
        if (board->isOwnRowAnimating()) return false;
    }
    const auto& stack = HideGameObjectManager::Instance().entries();
    // An empty stack gives false and two or more panels give true. Only a single panel goes on to
    // the test of its kind, which also guarantees that front() has an element.
    if (stack.size() != 1) return !stack.empty();

    // A sub panel leaves most of the hall in view.
    return windowKindOf(*stack.front().panel) != WindowKind::SubPanel;
}

void LobbyEventReceiver::OnOff_HardObjs(bool bActive) {
    // The first object stands for the whole group, so the objects should be switched only together
    // and the list must not be empty. If the state already matches, neither they nor the panel are
    // touched.
    if (OBJ_HardObjs.front()->activeInHierarchy() == bActive) return;
    for (const auto& object : OBJ_HardObjs) object->setActive(bActive);
    // The panel is the counterpart of the objects: it shows while they are off and hides when they
    // return.
    if (bActive) {
        Panel_For_HardObj_Deactive_->Hide();
    } else {
        Panel_For_HardObj_Deactive_->Show();
    }
}

}  // namespace zelk
