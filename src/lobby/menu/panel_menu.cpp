/*
 * Runs the lobby's menu window. bind wires the buttons: those in kLobbyEntries go straight to a
 * method of the lobby's controller, the rest are handled here. Show settles which optional entries
 * are visible, then opens the window, returns the list to its start and logs the visit. The
 * server's switches are read at that moment, so a change that arrives while the menu is open shows
 * at the next Show.
 */
#include "lobby/menu/panel_menu.h"

#include "foundation/const_values.h"
#include "foundation/services/analytics.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/user_info_manager.h"
#include "lobby/etc/manager_etc.h"
#include "lobby/lobby_event_receiver.h"
#include "lobby/menu/url_manager_etc.h"
#include "purchase/coupons/thanks_coupon_manager_etc.h"
#include "social/panel_write_board.h"
#include "social/shout_manager.h"
#include "ui/scroll_view.h"

namespace zelk {
namespace {

using Lobby = LobbyEventReceiver;

// Pairs a button's name in the layout with the controller method that it calls. A method fits only
// if it takes no arguments and returns nothing; other actions need their own onClick in bind.
constexpr std::pair<std::string_view, void (Lobby::*)()> kLobbyEntries[] = {
    {"Button_Bank_", &Lobby::OnBTN_Bank},
    {"Button_Shout_", &Lobby::OnBTN_Shout},
    {"Button_History_", &Lobby::OnBTN_History},
    {"Button_Setting_", &Lobby::OnBTN_Setting},
    {"Button_Bag_", &Lobby::OnBTN_Bag},
    {"Button_SendMail_", &Lobby::OnBTN_ShowMemo},
    {"Button_Gift_", &Lobby::OnBTN_Gift},
    {"Button_Search_", &Lobby::OnBTN_Search},
    {"Button_CouponBook_", &Lobby::Show_ThanksCouponBook},
    {"Button_Tutorial_", &Lobby::OnBTN_ShowTutorial},
    {"Button_LossLimit_", &Lobby::OnBTN_LossLimit},
    {"Button_CS_", &Lobby::OnBTN_CS},
    {"Button_FAQ_", &Lobby::ShowFAQ},
};

}  // namespace

void Panel_Menu::bind(const ui::Layout& view) {
    for (const auto& [button, handler] : kLobbyEntries) {
        // The controller is looked up at the click, not at binding, so the window keeps no pointer
        // to it.
        view.onClick(button, this, [handler] { std::invoke(handler, *Lobby::GetInst()); });
    }
    view.onClick("Button_Cafe_", this, &Panel_Menu::OnBTN_Cafe);
    // The game's own board; the dock's board button opens the web page.
    view.onClick("Button_Board_", this, [] {
        playSound(SOUND_NUMBER::CLICK);
        sharedWindow<Panel_Write_Board>().Show();
    });
    view.onClick("Button_Terms_", this, [] { URL_Manager_ETC::Instance().openTerms(); });
}

void Panel_Menu::Show() {
    showEntries();
    open();
    view().find<ui::ScrollView>("UIScrollView_")->resetPosition();
    FirebaseAnalyticsManager::GetInst()->FirebaseLogEvent("메뉴");
}

// A missing record counts as no tutorial, the same as a record whose IsUse_ is 0.
bool Panel_Menu::offersTutorial() {
    const auto& tutorial = UserInfoManager::Instance().SC_RST_TUTORIAL_INFO_;
    return tutorial && tutorial->IsUse_ != 0;
}

bool Panel_Menu::offersLossLimit() {
    return ConstValues::CLIENT_TYPE_ != CLIENT_TYPE::ASIA;
}

void Panel_Menu::showEntries() {
    view().show("Button_CouponBook_", ConstValues::IsKoreanEdition() && Thanks_CouponManager_ETC::Instance().IsUse());
    view().show("Button_Gift_",
                Manager_ETC::Instance().SC_RST_SEND_PRESENT_INFO_.Result_ == SEND_PRESENT_INFO_RESULT::USE);
    view().show("Button_Shout_", Shout_Manager::Instance().IsUse() == 1);
    view().show("Button_Tutorial_", offersTutorial());
    view().show("Button_LossLimit_", offersLossLimit());
    view().show("Button_Cafe_", URL_Manager_ETC::Instance().Cafe_Type_() != 0);
}

void Panel_Menu::OnBTN_Cafe() {
    URL_Manager_ETC::Instance().openCommunity();
    FirebaseAnalyticsManager::GetInst()->FirebaseLogEvent("메뉴_커뮤니티");
}

}  // namespace zelk
