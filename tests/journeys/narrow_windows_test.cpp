/*
 * Walks a player through the shop, bank, profile and social windows on a 1024 by 768 screen and
 * takes a shot of each. The buddies and the mail are first put on the practice server, and the
 * game is started again before the walk. The blocks run in a fixed order within one session: each
 * opens a window from the lobby, waits for a part of it, takes the shot and goes back, so a window
 * left open would upset the blocks after it.
 */
#include <gtest/gtest.h>

#include "foundation/user_info_manager.h"
#include "journeys/sample_mail.h"
#include "journeys/shots.h"
#include "practice_server/social/social.h"
#include "shop/shop_info_manager.h"
#include "social/buddy_manager.h"
#include "social/mail_info_manager.h"

namespace zelk::test {
namespace {

// The shop, the vault, the profile and the social windows of a new player's first evening, at 4:3.
TEST_P(Shots, TheShopTheVaultAndTheSocialWindowsAtFourByThree) {
    Journey game(inLanguage({.screen = {1024, 768}}));
    game.reachLobby();
    // The id is read only after the lobby is reached, since the buddies and the mail are stored
    // under the account that has logged in.
    const std::string id = UserInfoManager::Instance().UserID_;
    practice::addBuddies(game.server(), id, {"moon_queen", "lucky_leo"});
    practice::sendMail(game.server(), id, gemsFromAPlayer());
    game.restart();
    game.reachLobby();
    game.waitUntil([] { return ShopInfoManager::Instance().bInAppSpecialFinish_Init_; }, "the catalogue");

    game.tap("BTN_Store");
    game.expect("Panel_Shop_Korean_");
    // The event offer may open over the shop. It is closed when it shows, so that it does not
    // cover the shot.
    if (game.sees("Panel_Shop_Event_")) game.tap("Panel_Shop_Event_/BTN_Cancel");
    game.shot("narrow_shop_zelkpoint", 0.8);
    for (int tab : {1, 3, 4, 5}) {
        game.tap("Button_TAP_" + std::to_string(tab));
        game.shot("narrow_shop_tab_" + std::to_string(tab), 0.8);
    }
    game.tap("Button_TAP_0");
    game.back();
    game.expectGone("Panel_Shop_Korean_");

    if (!game.sees("Panel_Menu_")) game.tap("BTN_Menu");
    game.tap("Button_Bank_");
    game.expect("Panel_Bank_");
    game.shot("narrow_bank");
    game.back();
    // Going back from the bank may leave the menu open, so a second step back is taken only if it
    // is still there.
    if (game.sees("Panel_Menu_")) game.back();

    game.tap("BTN_UserInfo_Detail");
    game.expect("Panel_UserInfoManager_/Label_UserName_");
    game.shot("narrow_profile");
    game.back();

    // The number matches the two buddies added above. Without the wait, the shot could show a list
    // that is still filling.
    game.waitUntil([] { return BuddyManager::Instance().BuddyInfoListCount() == 2; }, "the buddies");
    game.tap("FamilyButton_");
    game.expect("Input_UserID_");
    game.shot("narrow_buddies");
    game.tap("BTN_Info");
    game.shot("narrow_buddy_menu");
    game.back();
    game.back();

    game.tap("BTN_Mail");
    game.expect("MailListView_");
    game.shot("narrow_mailbox");
    game.back();

    game.tap("BTN_Menu");
    game.tap("Button_Board_");
    game.expect("Board_List_");
    game.wait(0.5);
    game.shot("narrow_board");
    game.back();
    if (game.sees("Panel_Menu_")) game.back();

    game.tap("BTN_SubButton");
    game.tap("BTN_LobbyChat");
    game.expect("Panel_LobbyChat_");
    game.wait(1);
    game.shot("narrow_lobby_chat");
    game.tap("Panel_LobbyChat_/BTN_Close");

    if (!game.sees("BTN_Shout")) game.tap("BTN_SubButton");
    game.tap("BTN_Shout");
    game.expect("Input_Text_");
    game.shot("narrow_shout");
}

}  // namespace
}  // namespace zelk::test
