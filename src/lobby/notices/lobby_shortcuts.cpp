#include "lobby/notices/lobby_shortcuts.h"

#include "events/panel_user_goal.h"
#include "family/panel_family_new.h"
#include "foundation/const_values.h"
#include "foundation/popup/popup_manager.h"
#include "lobby/lobby_event_receiver.h"
#include "profile/panel_rank.h"
#include "shop/panel_shop_korean.h"
#include "shop/panel_shop_world.h"
#include "social/buddy_manager.h"

namespace zelk {
namespace {

void openShopAt(PANEL_INDEX tab) {
    const auto popups = PopupManager::GetInst();
    popups->ShowStore(false);
    if (!ConstValues::IsKoreanEdition()) {
        if (tab == PANEL_INDEX::STORE_AD) popups->Panel_Shop_World_->OnBTN_Shop_FreeChip();
    } else if (tab == PANEL_INDEX::STORE_AD) {
        popups->Panel_Shop_Korean_->OnBTN_Shop_FreeChip();
    } else {
        popups->Panel_Shop_Korean_->OnBTN_Shop_RandomBox();
    }
}

}  // namespace

void openLobbyWindow(PANEL_INDEX window) {
    const auto lobby = LobbyEventReceiver::GetInst();
    if (!lobby) return;
    switch (window) {
        using enum PANEL_INDEX;
        case RANK: lobby->Panel_Rank_->Show(); return lobby->Panel_Rank_->OnBTN_Daily();
        case RANK_HOF: lobby->Panel_Rank_->Show(); return lobby->Panel_Rank_->OnBTN_HallOfFame();
        case QUEST: lobby->Panel_UserGoal_->Show(); return lobby->Panel_UserGoal_->OnBTN_Quest();
        case MAIL: return lobby->OnBTN_Mail();
        case STORE: return lobby->OnBTN_Store();
        case STORE_GACHA:
        case STORE_AD: return openShopAt(window);
        case BUDDY:
            if (BuddyManager::Instance().IsUse_ == 1) lobby->Panel_Family_->Show_Buddy();
            return;
        case MENU: return lobby->OnBTN_Menu();
        case SLOT: return lobby->OnBTN_Spin();
        case FAMILY: return lobby->OnBTN_Family();
        case ONDRA: return lobby->OnBTN_Girl();
        case LADDER: return lobby->OnBTN_Event_Ladder();
        default: return;
    }
}

}  // namespace zelk
