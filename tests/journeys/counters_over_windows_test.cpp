/*
 * Checks where newly won money counts up while a lobby window is open, for each pairing of two
 * screen shapes with the windows in the table. Every pairing starts its own game, opens the window
 * by the steps in its row, raises both balances and has the lobby refresh, which sets off the two
 * count-ups. The places on screen of the counter, the window's frame and the top bar are then
 * measured, and whether the last two overlap decides which checks apply. Each count-up also leaves
 * a screenshot.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/app_settings.h"
#include "foundation/user_info_manager.h"
#include "journeys/screen_boxes.h"
#include "journeys/shots.h"
#include "lobby/lobby_event_receiver.h"
#include "platform/preferences.h"
#include "practice_server/family/family.h"
#include "purchase/store/qv_druvon_manager.h"
#include "shop/shop_info_manager.h"
#include "shop/view/panel_stamp_info.h"
#include "social/buddy_manager.h"
#include "social/mail_info_manager.h"

namespace zelk::test {
namespace {

// A window that covers the top bar, and what of it the count-up must keep clear of: its title, its close button, and
// the rest.
struct CoveringWindow {
    const char* name;
    // Changes the options before the game is built from them; left empty where the usual edition
    // will do.
    std::function<void(JourneyOptions&)> edition;
    // Runs once the lobby is reached and ends with the window on show, since the boxes are
    // measured half a second later.
    std::function<void(Journey&)> open;
    // The order counts: the first entry is the title, whose drawn text is measured too, and the
    // second is the close button, from which the frame is found.
    std::vector<const char*> clearOf;
};

void openTheShop(Journey& game, const char* window) {
    game.waitUntil([] { return ShopInfoManager::Instance().bInAppSpecialFinish_Init_; }, "the catalogue");
    game.tap("BTN_Store");
    game.expect(window);
    // The event panel comes up with the shop and has to be gone before a caller presses anything
    // in the shop itself.
    game.tap("Panel_Shop_Event_/BTN_Cancel");
    game.expectGone("Panel_Shop_Event_");
}

const CoveringWindow kWindows[] = {
    {"stamps",
     {},
     [](Journey& game) {
         // Both waits come before the shop is opened, so that the store and the stamp card are
         // ready when the stamp button is pressed.
         game.waitUntil([] { return QvDruvonManager::Instance().bInAppAvailable_; }, "the store's set-up");
         game.waitUntil([] { return sharedWindow<Panel_StampInfo>().offered(); }, "the stamp card");
         openTheShop(game, "Panel_Shop_Korean_");
         game.tap("Page_Shop_0/BTN_Stamp");
         game.expect("Panel_StampInfo_/Parent_Stamp_Info");
     },
     {"Panel_StampInfo_/Label_Title_", "Panel_StampInfo_/BTN_Close_", "Panel_StampInfo_/BTN_Help_",
      "Panel_StampInfo_/Grid_Stamp_"}},
    {"mail",
     {},
     [](Journey& game) {
         game.waitUntil([] { return MailInfoManager::Instance().MailList_ETC.size() == 1; }, "the welcome present");
         game.tap("BTN_Mail");
         game.expect("MailListView_");
     },
     {"Panel_Mail_V2_/Label_Title_", "Panel_Mail_V2_/BTN_Close", "Panel_Mail_V2_/BTN_Tap_Mail"}},
    {"buddies",
     {},
     [](Journey& game) {
         game.waitUntil([] { return BuddyManager::Instance().IsUse_ == 1; }, "the buddy settings");
         game.tap("FamilyButton_");
         game.expect("Input_UserID_");
     },
     {"Panel_Buddy_/Const_Label_Buddy_Title_", "Panel_Buddy_/BTN_Close", "Panel_Buddy_/BTN_Friend"}},
    {"family",
     {},
     [](Journey& game) {
         // The same button leads to the buddies while this service is closed, as in the row above.
         // The client is restarted after the change, so the lobby has to be reached a second time.
         game.server().domain<practice::FamilyService>().open = true;
         game.restart();
         game.reachLobby();
         platform::preferences().setInt("FamilyHelpDone", 0);
         game.tap("FamilyButton_");
         game.expect("Panel_Family_Search_");
     },
     {"Panel_Family_/Label_Title", "Panel_Family_/BTN_Close", "Panel_Family_/BTN_Tap_Search"}},
    {"world_shop",
     [](JourneyOptions& options) {
         options.edition = CLIENT_TYPE::Selvar;
         options.configure = [](AppSettings& settings) {
             settings.platform = RuntimePlatform::IPhone;
             settings.market = OPEN_MARKET_TYPE::M_IOS;
         };
     },
     [](Journey& game) { openTheShop(game, "Panel_Shop_World_"); },
     {"Panel_Shop_World_/Label_Title", "Panel_Shop_World_/BTN_Close", "Panel_Shop_World_/Button_TAP_0"}},
};

// The frame of the window that this close button closes.
ScreenBox frameOf(const char* closeButton) {
    // The close button must be visible and a direct child of the node that carries the frame's
    // widget; with another node in between, the wrong box would be measured.
    const Node& frame = *ui::findVisible(closeButton)->parent();
    return onScreen(frame, frame.get<ui::Widget>()->rect());
}

// Money won while a window covers the top bar, and the shop's well under the stamp card, counts up in the window's
// title band, beside its title and clear of its buttons, where over the top bar it would stand across the window's
// frame and over the band. On a screen tall enough for the top bar to stand clear of the window, as at 4:3, it counts
// up on the top bar.
TEST_P(Shots, MoneyWonUnderAWindowOverTheTopBarCountsUpInItsTitleBand) {
    for (const engine::Screen screen : {engine::Screen{1280, 720}, engine::Screen{1024, 768}}) {
        for (const CoveringWindow& covering : kWindows) {
            // Whole numbers avoid rounding: 1024 x 3 and 768 x 4 are both 3072, which gives the
            // suffix, while 1280 x 3 is 3840 against 2880 and leaves it empty.
            const std::string shape = screen.width * 3 == screen.height * 4 ? "_4x3" : "";
            SCOPED_TRACE(std::string(covering.name) + shape);
            JourneyOptions options = inLanguage();
            options.screen = screen;
            // Calling an empty std::function throws, and most rows have no edition.
            if (covering.edition) covering.edition(options);
            Journey game(options);
            game.reachLobby();
            covering.open(game);
            game.wait(0.5);
            UserInfoManager& user = UserInfoManager::Instance();
            // Both balances change before the one refresh, so the two count-ups come from the same
            // call and are looked for in turn.
            user.Chip_ += 5'000'000;
            user.ZelkPoint_ += 5'500;
            LobbyEventReceiver::GetInst()->RefreshUserInfo();
            for (const char* money : {"ZelkPoint", "Chip"}) {
                SCOPED_TRACE(money);
                const std::string plate = fmt::format("TR_RTime_Info_{}/Plate", money);
                game.waitUntil([&] { return game.sees(plate); }, "the count-up", 15);
                // The counter is its plate and its moving part taken together, so neither may
                // stick out of the frame or touch a button.
                const ScreenBox counter =
                    widgetOnScreen(plate).united(widgetOnScreen(fmt::format("TR_RTime_Info_{}/Obj_Anim", money)));
                const ScreenBox frame = frameOf(covering.clearOf[1]);
                const ScreenBox topBar = widgetOnScreen(fmt::format("Plate_{}", money));
                // The measured boxes choose the branch, not the screen's shape: at 4:3 a window
                // may still reach the top bar, and then the rules for the title band hold there
                // too.
                if (frame.overlaps(topBar)) {
                    EXPECT_TRUE(frame.holds(counter)) << describe(counter);
                    // The title is measured by its drawn text here and by its widget's box in the
                    // loop below.
                    EXPECT_FALSE(counter.overlaps(textOnScreen(covering.clearOf.front()), 8)) << describe(counter);
                    for (const char* part : covering.clearOf)
                        EXPECT_FALSE(counter.overlaps(widgetOnScreen(part))) << part;
                } else {
                    // The suffix is empty on the wide screen, so a window that leaves the top bar
                    // free there fails the test.
                    EXPECT_FALSE(shape.empty()) << "a window over the top bar on a wide screen";
                    EXPECT_FALSE(counter.overlaps(frame)) << describe(counter);
                    // The counter has to stand level with its own plate on the top bar, give or
                    // take 2.
                    EXPECT_NEAR(counter.centre().y, topBar.centre().y, 2) << describe(counter);
                }
                // The suffix keeps the shapes apart: the mail window's chips at 4:3 become
                // count_up_over_mail_Chip_4x3.
                game.shot(fmt::format("count_up_over_{}_{}{}", covering.name, money, shape), 0.2);
            }
        }
    }
}

}  // namespace
}  // namespace zelk::test
