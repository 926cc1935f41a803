/*
 * Turns a panel index into the call that opens the matching window. Some windows are shown
 * directly and then switched to a tab, others are reached through the lobby's own button handlers.
 * The two store tabs go by way of the shop, which has one window class per edition.
 */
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
    PopupManager::GetInst()->ShowStore(false);
    // The free-chip tab of the window that the shop opened, which the edition alone does not tell.
    if (tab == PANEL_INDEX::STORE_AD) {
        // Asked after ShowStore(), so whichever window that call opened takes the tab; with
        // neither open, nothing more happens.
        if (const auto world = ifOpen<Panel_Shop_World>()) return world->OnBTN_Shop_FreeChip();
        if (const auto korean = ifOpen<Panel_Shop_Korean>()) korean->OnBTN_Shop_FreeChip();
    } else if (ConstValues::IsKoreanEdition()) {
        // STORE_GACHA is the one other value passed in. Outside the Korean edition the shop stays
        // as ShowStore() left it.
        sharedWindow<Panel_Shop_Korean>().OnBTN_Shop_RandomBox();
    }
}

}  // namespace

void openLobbyWindow(PANEL_INDEX window) {
    const auto lobby = LobbyEventReceiver::GetInst();
    if (!lobby) return;
    switch (window) {
        using enum PANEL_INDEX;
        case RANK: sharedWindow<Panel_Rank>().Show(); return sharedWindow<Panel_Rank>().OnBTN_Daily();
        case RANK_HOF: sharedWindow<Panel_Rank>().Show(); return sharedWindow<Panel_Rank>().OnBTN_HallOfFame();
        case QUEST: sharedWindow<Panel_UserGoal>().Show(); return sharedWindow<Panel_UserGoal>().OnBTN_Quest();
        case MAIL: return lobby->OnBTN_Mail();
        case STORE: return lobby->OnBTN_Store();
        case STORE_GACHA:
        case STORE_AD: return openShopAt(window);
        case BUDDY:
            // The same test that isAdd_Check() makes before a BUDDY notice is listed.
            if (BuddyManager::Instance().IsUse_ == 1) sharedWindow<Panel_Family_NEW>().Show_Buddy();
            return;
        case MENU: return lobby->OnBTN_Menu();
        case SLOT: return lobby->OnBTN_Spin();
        case FAMILY: return lobby->OnBTN_Family();
        case ONDRA: return lobby->OnBTN_Girl();
        case LADDER: return lobby->OnBTN_Event_Ladder();
        // NONE, LOTTERY and numbers that the enum does not name end here.
        default: return;
    }
}

}  // namespace zelk
