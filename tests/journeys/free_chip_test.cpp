/*
 * Plays the free-chip list, the windows its rows lead to and the shop's free-chip tab as a player
 * would, by tapping widgets by name. A Journey runs the client against the practice server; the
 * checks then read the labels, the open windows and the requests sent. Rows go by object name:
 * 0000 invites, 0001 refills, 0002 is the video, 0003 the offer walls, 0004 the push event, while
 * 00 and 000 are single walls. Several tests write straight into the manager singletons the client
 * reads, and must call Refesh before an open list shows the change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>

#include "events/push_event_manager.h"
#include "foundation/enums/reward_type.h"
#include "foundation/foundation_fixture.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/services/advertisement_records.h"
#include "foundation/setting_info_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "harness/sent_requests.h"
#include "journeys/shots.h"
#include "lobby/etc/manager_etc.h"
#include "lobby/notices/lobby_shortcuts.h"
#include "practice_server/core/server.h"
#include "purchase/panel_free_chip.h"
#include "purchase/shop_free_chip.h"
#include "shop/panel_shop_korean.h"
#include "shop/panel_shop_world.h"
#include "social/buddy_manager.h"
#include "social/invite_manager.h"

namespace zelk::test {
namespace {

// Hands out the client's live record by reference, so what a test writes through it is what the
// windows read next.
UserInfoManager& user() {
    return UserInfoManager::Instance();
}

// Needs a Journey that can still reach the lobby, and returns only once the list is up, so callers
// can tap its rows at once.
void openList(Journey& game) {
    game.reachLobby();
    game.tap("BTN_FreeChip");
    game.expect("Panel_FreeChip_");
}

class FreeChipCountdown : public WithFoundation {
protected:
    // The expected texts are English, so the language is set here, before each test body runs.
    FreeChipCountdown() { SettingInfoManager::Instance().SetLanguage(LANGUAGE_TYPE::ENGLISH); }
};

TEST_F(FreeChipCountdown, ReadsHoursMinutesOrLessThanAMinute) {
    struct Case {
        int64_t seconds;
        std::string shown;
    };
    // Only the first entry names its type: the element type is deduced from it and the others
    // convert to it. Once hours show, leftover seconds are dropped: 7322 is 2 hours, 2 minutes and
    // 2 seconds and reads "2h 2m", while 3599 still falls short of an hour and keeps its seconds.
    for (const Case& c :
         {Case{3600, "1h 0m"}, {3599, "59m 59s"}, {7322, "2h 2m"}, {120, "2m 0s"}, {119, "Less than 1 min"}}) {
        EXPECT_EQ(FreeChipListItem::waitText(c.seconds), c.shown) << c.seconds;
    }
}

TEST_P(Shots, AWatchedVideoPaysCountsAndStartsTheWaitForTheNext) {
    Journey game(inLanguage());
    openList(game);
    game.shot("free_chip_list");
    EXPECT_EQ(game.text("0002/Label_Count_"), "0/30");
    // An hour between two videos.
    user().Direct_Term_Min_ = 60;
    // Read before the tap, since the reward is checked as an exact difference from it.
    const int64_t before = user().Chip_;

    game.tap("0002/BTN_Open");
    game.expect("PracticeAd");
    // The wait circle's clock stands while the video plays.
    PopupManager::GetInst()->OnOffWaitCircle(true);
    game.wait(12);
    game.expectGone("PracticeAd");
    PopupManager::GetInst()->OnOffWaitCircle(false);
    game.waitUntil([&] { return user().Chip_ == before + user().DirectVideoReward_; }, "the reward");
    game.wait(1.5);
    EXPECT_EQ(game.text("0002/Label_Count_"), "1/30");
    EXPECT_TRUE(game.sees("0002/Check_"));
    // The full hour would read "1h 0m", but some seconds have run off by now, leaving for example
    // 3598, "59m 58s". Only the minutes are compared, as the seconds depend on how long the steps
    // above took.
    EXPECT_EQ(game.text("0002/Label_Time_").substr(0, 4), "59m ");
    game.shot("free_chip_list_waiting");

    // A row that is done takes no tap.
    game.tap("0002/BTN_Open");
    game.wait(0.5);
    EXPECT_FALSE(game.sees("PracticeAd"));
    // Counts over the whole journey: the first video's request is the one, and the tap on the
    // finished row added none.
    EXPECT_EQ(game.sent<CS_REQ_ADVERTISEMENT_REWARD>().size(), 1u);
}

TEST(FreeChipList, TheRefillRowOpensTheRefillWindowOverTheListAndCountsWhatIsUsed) {
    Journey game;
    openList(game);
    EXPECT_EQ(game.text("0001/Label_Count_"), "0/5");
    game.tap("0001/BTN_Open");
    game.expect("Panel_Refill_");
    EXPECT_TRUE(isWindowOpen<Panel_FreeChip>());
}

// The invite row closes the list and shows the buddy window on its invite page, with the player's link to share,
// where it closed the list and showed nothing.
TEST(FreeChipList, TheInviteRowOpensTheBuddiesOnTheirInvitePage) {
    Journey game;
    openList(game);
    // The invite row depends on both settings, so the test holds back until they are in and
    // switched on.
    game.waitUntil([] { return InviteManager::Instance().IsUse() && BuddyManager::Instance().IsUse_ == 1; },
                   "the invite and buddy settings");
    EXPECT_EQ(game.text("0000/Label_Title_"), tr(STRING_NUMBER::INVITE_FRIEND));
    game.tap("0000/BTN_Open");
    game.expect("InviteWindow_NEW_/BTN_Share");
    EXPECT_FALSE(isWindowOpen<Panel_FreeChip>());
    // The friend page's list must stay hidden, which tells the invite page from the window's other
    // page.
    EXPECT_FALSE(game.sees("FriendListWindow_/UIScrollView_"));
}

// The label shows refills used, the total less what is left: 3 of 5 left reads "2/5". With a token
// table the tokens follow in brackets, so 1 of 3 left gives "5/5(2/3)" and the row is not done
// yet. Without such a table leftover tokens do not count, and "5/5" is done with 3 of them
// remaining.
TEST(FreeChipList, TheRefillRowIsDoneOnlyWhenEveryMoneyItRefillsIsUsedUp) {
    struct Case {
        bool tokenTables;
        int32_t chipsLeft;
        int32_t tokensLeft;
        std::string count;
        bool done;
    };
    Journey game;
    openList(game);
    UserInfoManager& player = user();
    player.TotalRefillCount_ = 5;
    player.TotalRefillCount_Token_ = 3;
    // A copy, because each case alters the live table and the next one has to start from the same
    // entries.
    const auto table = player.BetTypes_;
    for (const Case& c : {Case{false, 3, 3, "2/5", false}, Case{false, 0, 3, "5/5", true},
                          Case{true, 0, 1, "5/5(2/3)", false}, Case{true, 0, 0, "5/5(3/3)", true}}) {
        player.BetTypes_ = table;
        // Clears the token entries first, so that the line below alone decides whether a token
        // table exists.
        std::ranges::replace(player.BetTypes_, toInt(REWARD_TYPE::CHIP_2), uint8_t{0});
        if (c.tokenTables) player.BetTypes_.back() = toInt(REWARD_TYPE::CHIP_2);
        player.LeftRefillCount_ = c.chipsLeft;
        player.LeftRefillCount_Token_ = c.tokensLeft;
        ifOpen<Panel_FreeChip>()->Refesh();
        EXPECT_EQ(game.text("0001/Label_Count_"), c.count);
        EXPECT_EQ(game.sees("0001/Check_"), c.done) << c.count;
    }
}

TEST(FreeChipList, RowsOfWhatTheServerSwitchedOffAreHidden) {
    Journey game;
    openList(game);
    // The rows must be there at first, or their absence at the end would prove nothing.
    EXPECT_TRUE(game.sees("0000")) << "invitations";
    EXPECT_TRUE(game.sees("0003")) << "an offer wall";
    EXPECT_TRUE(game.sees("0004")) << "the push event";
    BuddyManager::Instance().IsUse_ = 0;
    PushEventManager::Instance().SC_PUSH_EVENT_INFO_.IsUse_ = 0;
    SC_RST_ADVERTISEMENT_USE& channels = Manager_ETC::Instance().SC_RST_ADVERTISEMENT_USE_;
    // Taken by reference, so the change lands in the manager's stored message. A channel set to
    // BOTH has to change as well, since it would still offer a wall.
    for (ADVERTISEMENT_TYPE& use : channels.Use_) {
        if (use == ADVERTISEMENT_TYPE::OFFERWAL) use = ADVERTISEMENT_TYPE::VIDEO;
        if (use == ADVERTISEMENT_TYPE::BOTH) use = ADVERTISEMENT_TYPE::VIDEO;
    }
    ifOpen<Panel_FreeChip>()->Refesh();
    EXPECT_FALSE(game.sees("0000"));
    EXPECT_FALSE(game.sees("0004"));
    EXPECT_FALSE(game.sees("0003"));
}

// The row of the offer walls opens the Korean window on its free-chip tab in every edition, the world shop's too; a
// notice's way to the free chips opens the free-chip tab of whichever window the shop opens: the world window only for
// Selvar on the Apple store.
TEST(FreeChipList, TheWallsRowOpensTheKoreanShopAndANoticeTheShopThatOpens) {
    const std::pair<CLIENT_TYPE, OPEN_MARKET_TYPE> editions[] = {{CLIENT_TYPE::KOREAN, OPEN_MARKET_TYPE::M_ANDROID},
                                                                 {CLIENT_TYPE::ASIA, OPEN_MARKET_TYPE::M_ANDROID},
                                                                 {CLIENT_TYPE::Selvar, OPEN_MARKET_TYPE::M_ANDROID},
                                                                 {CLIENT_TYPE::Selvar, OPEN_MARKET_TYPE::M_IOS}};
    struct Route {
        const char* name;
        std::function<void(Journey&)> take;
        // False for a route that ends in the Korean window whatever the edition and market.
        bool followsTheEdition;
    };
    const Route routes[] = {
        {"the walls row",
         [](Journey& game) {
             openList(game);
             game.tap("0003/BTN_Open");
         },
         false},
        {"a notice",
         [](Journey& game) {
             game.reachLobby();
             openLobbyWindow(PANEL_INDEX::STORE_AD);
         },
         true},
    };
    for (const auto& [edition, market] : editions) {
        for (const Route& route : routes) {
            SCOPED_TRACE(std::string(route.name) + ", edition " + std::to_string(toInt(edition)) + ", market " +
                         std::to_string(toInt(market)));
            // A new client for each of the eight pairings, so no window is left open from the one
            // before.
            Journey game({.edition = edition, .market = market});
            route.take(game);
            // One pairing of the eight comes through here: the notice, with Selvar on M_IOS. The
            // walls row in that same edition takes the other branch.
            if (route.followsTheEdition && edition == CLIENT_TYPE::Selvar && market == OPEN_MARKET_TYPE::M_IOS) {
                game.expect("Panel_Shop_World_");
                EXPECT_TRUE(game.sees("Page_Shop_2")) << "the world window's free-chip tab";
                EXPECT_FALSE(isWindowOpen<Panel_Shop_Korean>());
            } else {
                // The free-chip tab is page 4 in this window but page 2 in the world window.
                game.expect("Page_Shop_4/AD_0");
                EXPECT_TRUE(isWindowOpen<Panel_Shop_Korean>());
                EXPECT_FALSE(isWindowOpen<Panel_Shop_World>());
            }
            EXPECT_FALSE(isWindowOpen<Panel_FreeChip>());
        }
    }
}

// The two walls' rows are the refill word with the wall's digit right after it.
TEST(FreeChipList, TheTwoWallsAreNumberedAfterTheirWord) {
    for (const auto& [language, tapjoy, tnk] : {std::tuple{LANGUAGE_TYPE::KOREAN, "무료 충전1", "무료 충전2"},
                                                {LANGUAGE_TYPE::ENGLISH, "Free refill1", "Free refill2"}}) {
        Journey game({.language = language});
        openList(game);
        EXPECT_EQ(game.text("00/Label_Title_"), tapjoy);
        EXPECT_EQ(game.text("000/Label_Title_"), tnk);
    }
}

TEST(FreeChipList, TheTapjoyRowOpensItsWallAndClosingItAsksForTheReward) {
    Journey game;
    openList(game);
    game.tap("00/BTN_Open");
    game.expect("PracticeOffers");
    // Unlike the refill row, which leaves the list open beneath its window, this row closes it.
    EXPECT_FALSE(isWindowOpen<Panel_FreeChip>());
    game.tap("Offer_0/BTN_Try");
    game.wait(12);
    game.tap("BTN_CloseOffers");
    // The wait circle stands while the reward is being asked for, so its going marks the end of
    // that exchange.
    game.waitUntil([] { return !PopupManager::GetInst()->IsShowWaitCircle(); }, "the wall's reward");
    EXPECT_EQ(game.sent<CS_REQ_TAPJOY_USE_POINT>().size(), 1u);
}

TEST_P(Shots, TheShopTabOpensTheWallsAndAsksForMissingRewardsOnceInThreeSeconds) {
    Journey game(inLanguage());
    game.reachLobby();
    game.tap("BTN_Store");
    // The event window opens over the shop and has to be closed before the tab is tapped.
    game.tap("Panel_Shop_Event_/BTN_Cancel");
    game.expectGone("Panel_Shop_Event_");
    game.tap("Button_TAP_4");
    game.expect("Page_Shop_4/AD_0");
    EXPECT_FALSE(game.sees("Page_Shop_4/AD_1")) << "no AdPopcorn wall is offered";
    game.expect("Button_DirectVideo_", 4);
    game.shot("shop_free_chip");

    // The day's first visit is paid.
    const int64_t before = user().Chip_;
    game.tap("BTN_NotGetReward_0");
    game.waitUntil([&] { return user().Chip_ > before; }, "the wall's reward");
    game.tap("BTN_OK");
    game.tap("BTN_NotGetReward_0");
    // Gives a request time to go out, so that the unchanged count shows the second tap was held
    // back.
    game.wait(0.2);
    EXPECT_EQ(game.sent<CS_REQ_TAPJOY_USE_POINT>().size(), 1u);
    // With the 0.2 seconds above, 3.3 have passed since the second tap and more since the first,
    // so the three-second limit is over and the next tap sends again.
    game.wait(3.1);
    game.tap("BTN_NotGetReward_0");
    game.wait(0.2);
    EXPECT_EQ(game.sent<CS_REQ_TAPJOY_USE_POINT>().size(), 2u);
}

TEST(ShopFreeChip, NoVideoIsOfferedWithoutAReward) {
    Journey game;
    game.reachLobby();
    game.wait(1);
    // Checked first, so that the refusal below can be put down to the reward of zero, the one
    // thing changed in between.
    EXPECT_TRUE(Shop_FreeChip::IsPossibaleDirectPlay());
    user().DirectVideoReward_ = 0;
    EXPECT_FALSE(Shop_FreeChip::IsPossibaleDirectPlay());
}

}  // namespace
}  // namespace zelk::test
