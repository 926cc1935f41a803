/*
 * Plays the lobby through a scripted Journey and checks what the screen shows, what the practice
 * server received and what is kept in preferences or in singletons such as UserInfoManager. Each
 * test builds its own Journey and reaches the lobby before anything else, then taps, drags, or
 * sends records through the server's session as if the server had spoken. Records and animations
 * take game time, so waits or expectations stand between an action and the check that depends on
 * it. The Shots tests walk through windows for named pictures in the language they are run for,
 * and assert only a few things on the way.
 */
#include <set>
#include <string>

#include "foundation/popup/popup_manager.h"
#include "foundation/popup/shared_window.h"
#include "foundation/services/ad_networks.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "journeys/shots.h"
#include "lobby/carousel/panel_game_select_new.h"
#include "lobby/etc/manager_etc.h"
#include "lobby/lobby_event_receiver.h"
#include "lobby/menu/panel_menu_tab.h"
#include "lobby/menu/panel_review.h"
#include "lobby/menu/user_memo_records.h"
#include "lobby/notices/notice_info_manager.h"
#include "lobby/notices/panel_web_view.h"
#include "lobby/protocol/lobby_records.h"
#include "net/web/in_app_browser_bridge.h"
#include "net/web/web_view_manager.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "practice_server/lobby/lobby.h"
#include "purchase/bank/bank_manager.h"

namespace zelk::test {
namespace {

using practice::WebReply;

// Game seconds allowed for the carousel to come to rest. With a shorter wait the selection and the
// card positions could be read in mid-turn.
constexpr double kTurnSeconds = 2;

// Asks the carousel itself, not UserInfoManager: the two differ between the tap that selects a
// game and the tap that opens it.
int selectedTab() {
    return LobbyEventReceiver::GetInst()->Panel_GameSelect_->selectedTab();
}

// Adds the settling time to reachLobby, for tests that read the selection or tap a card straight
// away.
void reachCarousel(Journey& game) {
    game.reachLobby();
    game.wait(kTurnSeconds);
}

// Taps BTN_Menu only when the menu is not on screen, so it can be called again after a back() that
// closed an entry's window and left the menu standing beneath.
void openFromMenu(Journey& game, std::string_view entry) {
    if (!game.sees("Panel_Menu_")) game.tap("BTN_Menu");
    game.tap(entry);
}

// Builds a text notice. The number identifies it: a later notice with the same number replaces the
// earlier one, and the preference keys that hide it are made from it. A target gives the notice a
// shortcut button to that panel.
NOTICE_INFO_NEW notice(int number, const char* text, PANEL_INDEX target = PANEL_INDEX::NONE) {
    return {number, NOTICE_TYPE::TEXT, text, "", target};
}

// The notices must fit both the record's Notices_ and its uint8_t count, as std::ranges::copy
// checks no bounds. The closing second lets the list arrive and its first window open.
void pushNotices(Journey& game, std::vector<NOTICE_INFO_NEW> notices) {
    SC_NOTICE_LIST_NEW list{.NoticeCount_ = static_cast<uint8_t>(notices.size())};
    std::ranges::copy(notices, list.Notices_.begin());
    game.server().session().send(list);
    game.wait(1);
}

TEST(Carousel, TheFirstTapSelectsAGameAndTheSecondOpensIt) {
    Journey game;
    reachCarousel(game);
    EXPECT_EQ(selectedTab(), toInt(GAME_TYPE::BACCARAT));

    game.tap("BTN_Blackjack");
    game.wait(kTurnSeconds);
    EXPECT_EQ(selectedTab(), toInt(GAME_TYPE::BLACKJACK));
    // The selected card must stand in the middle of the strip, to within one unit.
    EXPECT_NEAR(game.expect("BTN_Blackjack").worldPosition().x, game.expect("Strip").worldPosition().x, 1);
    // The first tap moves the carousel only; the stored game stays Baccarat until the second tap
    // opens the table list.
    EXPECT_EQ(UserInfoManager::Instance().GAME_TYPE_(), GAME_TYPE::BACCARAT);

    game.tap("BTN_Blackjack");
    game.expect("Panel_LobbyTableList_");
    EXPECT_EQ(UserInfoManager::Instance().GAME_TYPE_(), GAME_TYPE::BLACKJACK);
}

TEST(Carousel, ItSpinsWithoutEndAndComesToRestOnACard) {
    Journey game;
    reachCarousel(game);
    std::set<int> selected;
    // Eight swipes must select eight different ids, so each swipe moves on to a card not yet seen.
    // The eighth ends on Baccarat, which shows that the strip has closed its circle.
    for (int swipe = 0; swipe < 8; ++swipe) {
        game.drag("Strip", {-270, 0}, 1.5);
        game.wait(kTurnSeconds);
        selected.insert(selectedTab());
    }
    // The ids are not consecutive: no card here answers to 5.
    EXPECT_EQ(selected, (std::set{0, 1, 2, 3, 4, 6, 7, 8}));
    EXPECT_NEAR(game.expect("BTN_Baccarat").worldPosition().x, game.expect("Strip").worldPosition().x, 1);

    // The event card comes and goes with the pages, and takes the selection with it.
    game.server().session().send(SC_RST_EVENT_PAGE{.Count_ = 200});
    game.tap("BTN_EventCard");
    EXPECT_EQ(selectedTab(), Panel_GameSelect_NEW::IMSI_GAMETYPE_EVENT);
    // The default record takes the card away while it is selected. The test does not say which
    // card follows, only that the selection may not stay on one that is gone.
    game.server().session().send(SC_RST_EVENT_PAGE{});
    game.expectGone("BTN_EventCard");
    EXPECT_NE(selectedTab(), Panel_GameSelect_NEW::IMSI_GAMETYPE_EVENT);
}

TEST(Carousel, ItStartsOnTheStoredGameOrItsStandIn) {
    Journey game({.edition = CLIENT_TYPE::ASIA});
    reachCarousel(game);
    using enum GAME_TYPE;
    // Each pair is the stored game and the card that must be selected for it. A game with a card
    // of its own selects it; BLACKJACK_SOLO falls to BLACKJACK, and GOSTOP, which has no button in
    // this edition, to BACCARAT.
    for (const auto& [stored, shown] : {std::pair{POKER, POKER}, {BLACKJACK_SOLO, BLACKJACK}, {GOSTOP, BACCARAT}}) {
        UserInfoManager::Instance().Set_GAME_TYPE(stored);
        // Init reads the stored game again, so one Journey can serve all three cases.
        LobbyEventReceiver::GetInst()->Panel_GameSelect_->Init();
        game.wait(kTurnSeconds);
        EXPECT_EQ(selectedTab(), toInt(shown));
    }
    EXPECT_FALSE(game.sees("BTN_GoStop"));
}

TEST(Notices, ATickedNoticeStaysHiddenForADay) {
    Journey game;
    game.reachLobby();
    pushNotices(game, {notice(7, "Tournament tonight")});
    game.tap("CheckButton_");
    game.expectGone("Tournament tonight");

    // The hours add up over the restarts: the first visit comes 23 hours after the tick, the
    // second 23 + 2 = 25, just past the day.
    for (const auto& [hoursLater, shown] : {std::pair{23, false}, {2, true}}) {
        game.restart(hoursLater);
        game.reachLobby();
        pushNotices(game, {notice(7, "Tournament tonight")});
        EXPECT_EQ(game.sees("Tournament tonight"), shown);
    }
    // Once the day has run out and the notice shows again, its stored time must be gone too.
    EXPECT_FALSE(platform::preferences().has("DONSHOW_NOTICE_SEQ_7_Time_"));
}

TEST(Notices, TheListIsSiftedAndAShortcutDropsTheRest) {
    Journey game;
    game.reachLobby();
    // Notice 5 is marked as hidden with a time that is no number; it must stay hidden all the
    // same.
    platform::preferences().setInt("DONSHOW_NOTICE_SEQ_5", 1);
    platform::preferences().setString("DONSHOW_NOTICE_SEQ_5_Time_", "soon");
    // Five go in and two remain. The second notice 1 replaces the first, the lottery one is
    // dropped for its target, and 5 is hidden, which leaves "First" and "Queued".
    pushNotices(game, {notice(1, "Replaced"), notice(2, "Lottery", PANEL_INDEX::LOTTERY), notice(3, "Queued"),
                       notice(1, "First", PANEL_INDEX::MENU), notice(5, "Hidden")});
    EXPECT_EQ(NoticeInfoManager::Instance().notices().size(), 2u);
    EXPECT_EQ(game.text("Label_Message_"), "First");

    // The shortcut leads to the notice's target, here the menu. Closing a notice this way must not
    // bring up the next in the queue, and the second's wait gives "Queued" time to appear if it
    // were still coming.
    game.tap("Panel_BTN_");
    game.expect("Panel_Menu_");
    game.wait(1);
    EXPECT_FALSE(game.sees("Queued"));

    // The count is the largest a uint8_t can hold while no notice is filled in; a notice window
    // must still open.
    game.server().session().send(SC_NOTICE_LIST_NEW{.NoticeCount_ = 255});
    game.expect("Panel_Notice_");
}

TEST(Notices, TheLinkTellsThePageWhoReadsIt) {
    Journey game({.announcements = true});
    game.reachLobby();
    // An id with the characters that divide a query. Unless the link escapes them, the page would
    // read the user as "a" and find a second field, ClientType.
    UserInfoManager::Instance().UserID_ = "a&ClientType=0";
    game.tap("Button_Go_");
    game.expect("Daily results");
    EXPECT_EQ(game.server().web().received("/board/e").at(0).field("UserID"), "a&ClientType=0");

    // The page's own "close" call takes away the browser alone and leaves the notice that opened
    // it.
    InAppBrowserBridge::GetInst()->OnBrowserJSCallback("close");
    game.expectGone("Browser");
    EXPECT_TRUE(game.sees("Panel_Notice_"));
}

TEST(WebView, ThePageShowsInTheFrameWhoseBoxHidesItForADay) {
    Journey game;
    game.reachLobby();
    sharedWindow<Panel_WebView>().Show(true);
    game.expect("Daily results");
    EXPECT_TRUE(game.sees("Panel_WebView_/Browser"));
    // The tick takes effect on leaving by BTN_Exit, as the visits below show.
    game.tap("Panel_WebView_/CheckBox_Root_");
    game.tap("Panel_WebView_/BTN_Exit");
    game.expectGone("Browser");
    EXPECT_EQ(WebViewManager::Instance().IsWebViewShow_, 0);

    // Zero hours means the same run without a restart. The others add up from the tick: 23 hours
    // still hides the page, 25 shows it.
    for (const auto& [hoursLater, shown] : {std::pair{0, false}, {23, false}, {2, true}}) {
        if (hoursLater > 0) {
            game.restart(hoursLater);
            game.reachLobby();
        }
        sharedWindow<Panel_WebView>().Show(true);
        game.wait(1);
        EXPECT_EQ(game.sees("Browser"), shown) << hoursLater;
    }

    // The back key leaves by the browser, and the box, ticked or not, records nothing.
    game.tap("Panel_WebView_/CheckBox_Root_");
    game.back();
    game.expectGone("Panel_WebView_");
    EXPECT_FALSE(platform::preferences().has("Panel_WebView_Time_"));
}

TEST(Notices, TheReckoningIsAnnouncedAndItsEndBeginsANewDay) {
    Journey game;
    game.reachLobby();
    // Any amount but zero will do, so that the reset at the end can be seen.
    UserInfoManager::Instance().WinChip_Daily_ = 500;
    game.server().session().send(SC_START_MAINTENANCE{});
    // Both records go out before either message is answered, so the second has to wait its turn
    // until back() closes the first.
    game.server().session().send(SC_END_MAINTENANCE{});
    game.expect(tr(STRING_NUMBER::START_AGGREGATE));
    game.back();
    game.expect(tr(STRING_NUMBER::END__AGGREGATE));
    EXPECT_EQ(UserInfoManager::Instance().WinChip_Daily_, 0);
}

TEST(LossLimit, OnlyAStoredChoiceBecomesTheLimit) {
    Journey game;
    game.reachLobby();
    openFromMenu(game, "Button_LossLimit_");
    game.tap("BTN_Limit_0");
    // Tapping a limit only chooses it. The label keeps the limit in force, -100M, until the change
    // has been sent and accepted, and then reads -1M.
    EXPECT_TRUE(game.text("Label_CurLossLimit_").ends_with("-100M"));
    game.tap("BTN_ChangeLossLimit_");
    game.expect(tr(STRING_NUMBER::CHANGE_SUCCESS));
    EXPECT_TRUE(game.text("Label_CurLossLimit_").ends_with("-1M"));

    // A shorter list pulls the choice in; one that cannot be read changes nothing.
    game.tap("BTN_Limit_5");
    // The first reply offers two limits, so the choice at index 5 is pulled in to the last one,
    // index 1, whose value is 6. The second is no JSON and must leave both the list and the choice
    // as they were.
    for (const char* reply : {R"({"Result_":0,"DayLoseLimit_":1,"LimitArray_":[5,6]})", "<html>"}) {
        // The window is closed first because its limits are asked for when it opens; the override
        // has to be in place before that.
        game.back();
        game.server().web().override("/sp_api/getUserLimit", WebReply{.body = reply});
        openFromMenu(game, "Button_LossLimit_");
        game.wait(1);
        EXPECT_FALSE(game.sees("BTN_Limit_2"));
    }
    game.tap("BTN_ChangeLossLimit_");
    game.expect(tr(STRING_NUMBER::CHANGE_FAIL));
    // The value sent shows which choice survived both replies, though the change itself fails.
    EXPECT_EQ(game.server().web().received("/sp_api/setUserLimit").back().field("loseLimit"), "6");
}

TEST(LossLimit, ThePracticeServerRefusesATableBeyondIt) {
    Journey game;
    game.reachLobby();
    openFromMenu(game, "Button_LossLimit_");
    game.tap("BTN_Limit_0");
    game.tap("BTN_ChangeLossLimit_");
    game.expect(tr(STRING_NUMBER::CHANGE_SUCCESS));

    practice::Session& session = game.server().session();
    // Puts the entry question straight to the server's lobby, without a table being entered. The
    // reply is passed for the listeners to fill in. Losses stay in the account, so each call adds
    // to those before it.
    const auto entryAfterLosing = [&](int64_t chips) {
        session.account().chips -= chips;
        SC_RST_ENTER_TABLE reply;
        game.server().domain<practice::Lobby>().checkingEntry.emit(session, reply);
        return reply.Result_;
    };
    EXPECT_EQ(entryAfterLosing(0), EnterResult::Entered);
    EXPECT_EQ(entryAfterLosing(999'999), EnterResult::Entered);
    // With the limit at 1,000,000, a loss of 999,999 still lets the player in; one chip more
    // reaches the limit, and reaching it is enough to be refused.
    EXPECT_EQ(entryAfterLosing(1), EnterResult::DailyLossLimit);
}

TEST(MenuTabs, ATabClosesTheWindowThatItIsIn) {
    Journey game;
    game.reachLobby();
    LobbyEventReceiver::GetInst()->ShowFAQ();
    // A tab is added by hand to a window outside the menu, to show that a tab closes the window it
    // hangs in, whichever that is.
    game.expect("Panel_Tutorial_Lobby_").createChild().add<Panel_Menu_Tab>(Panel_Menu_Tab::Tab::Bag);
    game.tap("MenuTab_History");
    game.expectGone("Panel_Tutorial_Lobby_");
}

TEST(MenuTabs, TheMenusWindowsTakeEachOthersPlaceByTheirTabsWhileTheMenuStands) {
    Journey game;
    game.reachLobby();
    openFromMenu(game, "Button_Bag_");
    game.tap("Panel_Bag_/MenuTab_History");
    game.expectGone("Panel_Bag_");
    game.tap("Panel_History_/MenuTab_CouponBook");
    game.expectGone("Panel_History_");
    game.tap("Panel_ThanksCouponBook_/MenuTab_Bag");
    game.expectGone("Panel_ThanksCouponBook_");
    game.expect("Panel_Bag_");
    EXPECT_TRUE(game.sees("Panel_Menu_"));

    // Without the menu beneath, the history stands alone.
    game.back();
    // The first back() closed the bag; this one closes the menu.
    game.back();
    game.expectGone("Panel_Menu_");
    LobbyEventReceiver::GetInst()->OnBTN_History();
    game.expect("Panel_History_");
    EXPECT_FALSE(game.sees("Panel_History_/MenuTab_Bag"));
}

TEST(Memo, OnlyASoundTextIsSent) {
    Journey game;
    game.reachLobby();
    openFromMenu(game, "Button_CS_");
    // Neither spaces alone nor a text with an emoji may reach the server.
    for (const char* unsent : {"   ", "thanks 😀"}) {
        game.type("Input_Message_", unsent);
        game.tap("BTN_Send");
    }
    game.type("Input_Message_", std::string(310, 'o'));
    game.tap("BTN_Send");
    game.expect(tr(STRING_NUMBER::FINISH_SEND_MESSAGE_TO_ADMIN));
    // Gives a wrongly sent memo time to arrive, so that the count of one below also speaks for the
    // two refused texts.
    game.wait(1);

    const auto sent = game.server().controls().received<CS_USER_MEMO>();
    ASSERT_EQ(sent.size(), 1u);
    // Of the 310 characters typed, 299 arrive; the rest is cut off and the memo still goes.
    EXPECT_EQ(std::string(sent[0].Message_), std::string(299, 'o'));
}

TEST(VideoAds, ARewardFliesToTheTopBarAndCountsTowardsTheDaysCap) {
    Journey game;
    game.reachLobby();
    auto& user = UserInfoManager::Instance();
    const int64_t before = user.Chip_;
    UNITADManager::GetInst()->ShowAd();
    game.waitUntil([&] { return user.Chip_ > before; }, "the reward");
    // Chip_ takes the new balance at once, while REM_Chip_ keeps the old one until the chips have
    // flown and the count-up ends. This must be read right after the reward, before the count
    // begins.
    EXPECT_EQ(user.REM_Chip_, before);
    game.waitUntil([&] { return user.REM_Chip_ == user.Chip_; }, "the count-up");

    // Two channels share the thirty videos.
    Manager_ETC& videos = Manager_ETC::Instance();
    // Starts at 1 because the video shown above already counts: 1 + 14 fill the first channel's
    // fifteen. The next fifteen fill the other, and no channel is left.
    for (int watched = 1; watched < 15; ++watched) videos.Add_ADVERTISEMENT_COUNT(6);
    EXPECT_EQ(videos.Get_ADVERTISEMENT_CHANNEL(), 0);
    for (int watched = 0; watched < 15; ++watched) videos.Add_ADVERTISEMENT_COUNT(3);
    EXPECT_EQ(videos.Get_ADVERTISEMENT_CHANNEL(), Manager_ETC::kNoChannel);

    // The count outlives a restart on the same day and is back to zero 24 hours later.
    for (const auto& [hoursLater, count] : {std::pair{0, 30}, {24, 0}}) {
        game.restart(hoursLater);
        game.reachLobby();
        EXPECT_EQ(Manager_ETC::Instance().ADVERTISEMENT_CurCnt(), count);
    }
}

TEST(VideoAds, TheOfferWallIsAnswered) {
    Journey game;
    game.reachLobby();
    QvTapjoyManager::GetInst()->ShowOfferWall();
    game.tap("BTN_CloseOffers");
    game.expect("200,000 chips");
    // The waiting circle must not outlast the answer, or it would still stand over the lobby.
    EXPECT_FALSE(PopupManager::GetInst()->IsShowWaitCircle());
}

TEST(Review, ItIsAskedForOnTheFirstTenthAndThirtiethReturn) {
    Journey game;
    game.reachLobby();
    std::vector<int> asked;
    for (int visit = 0; visit <= 32; ++visit) {
        // Visit 0 is made at level 9 and must not count. From level 10 the returns are numbered
        // from 1, so the loop's own number is the one compared with 1, 10 and 30.
        UserInfoManager::Instance().Level_ = visit == 0 ? 9 : 10;
        LobbyEventReceiver::GetInst()->startRoutine(Panel_Review::EM_CheckReview());
        game.wait(0.1);
        if (!isWindowOpen<Panel_Review>()) continue;
        asked.push_back(visit);
        // Accepting does not end the asking: the window comes again at 10 and 30, and each
        // acceptance opens a page, three in all.
        game.tap("BTN_ShowReview");
    }
    EXPECT_EQ(asked, (std::vector{1, 10, 30}));
    EXPECT_EQ(platform::device().openedUrls().size(), 3u);
}

TEST_P(Shots, FirstVisitToTheLobby) {
    Journey game(inLanguage({.announcements = true}));
    game.reachLobby();
    game.expect("Panel_Notice_");
    game.shot("lobby_notice", kTurnSeconds);
    game.tap("BTN_NoticeOK");
    // Today's check-in is offered first; the tour waits until it is put away.
    game.expect("Panel_AttendanceWeek_");
    game.shot("lobby_attendance");
    game.back();
    game.expectGone("Panel_AttendanceWeek_", 1);

    const int64_t before = UserInfoManager::Instance().Chip_;
    game.expect("Panel_Tutorial_NEW_");
    // Runs until the tutorial closes itself after its last step, so its length is not fixed here;
    // the arch, however, is tied to step 4.
    for (int step = 1; game.sees("Panel_Tutorial_NEW_"); ++step) {
        game.shot(fmt::format("lobby_tutorial_{}", step));
        // The game card's top is an arch, and the spotlight follows it.
        EXPECT_EQ(game.sees("HoleArch"), step == 4) << step;
        game.tap("BTN_Tuto_Next");
    }
    game.shot("lobby_money_flying", 2.4);
    // The reward counts as received only when the displayed balance has caught up, not when Chip_
    // changes.
    game.waitUntil([&] { return UserInfoManager::Instance().REM_Chip_ == before + 500'000; }, "the reward");

    // The tour is replayed twice, left once by the skip button and once by the back key. Neither
    // may report a finish again, so the server has one request in all, from the first visit.
    openFromMenu(game, "Button_Tutorial_");
    game.tap("BTN_Tuto_Skip");
    game.wait(1);
    openFromMenu(game, "Button_Tutorial_");
    game.expect("Panel_Tutorial_NEW_");
    game.back();
    game.expectGone("Panel_Tutorial_NEW_", 1);
    game.wait(1);
    EXPECT_EQ(game.server().controls().received<CS_REQ_TUTORIAL_FINISH>().size(), 1u);
}

TEST_P(Shots, CarouselAndWallet) {
    Journey game(inLanguage());
    reachCarousel(game);
    game.shot("lobby_carousel");
    // As with any card, the first tap turns the carousel to it and the second opens it.
    game.tap("BTN_NewGame");
    game.shot("lobby_carousel_turned", kTurnSeconds);
    game.tap("BTN_NewGame");
    game.shot("lobby_recommended", 1);
    game.tap("Zelk Mahjong");
    EXPECT_EQ(platform::device().openedUrls().size(), 1u);
    game.back();

    // A balance without a unit shows as nothing.
    BankManager& bank = BankManager::Instance();
    bank.BankBalance_ = 5'000;
    bank.BankStatus_ = BANK_STATUS::RUNNING;
    // The bank's fields were set directly, so the lobby is told to refresh before the wallet is
    // opened.
    LobbyEventReceiver::GetInst()->RefreshUserInfo();
    game.tap("Plate_Chip");
    EXPECT_EQ(game.text("Panel_ItemNavigation_/LB_BankBalance"), "0");
    game.shot("lobby_wallet");
    game.tap("BTN_MoneyTable");
    game.expect("Panel_MoneyTable");
    game.back();
    game.tap("Go_Slot");
    game.expectGone("Panel_ItemNavigation_");
}

// The windows that a large screen shows at four times the pixels: nothing may be clipped or blurred.
TEST_P(Shots, LobbyWindowsOnA4KScreen) {
    Journey game(inLanguage());
    game.reachLobby();
    game.resize({3840, 2160});
    game.shot("lobby_4k", 1);
    game.tap("BTN_Menu");
    for (const auto& [entry, picture] :
         {std::pair{"Button_LossLimit_", "lobby_loss_limit_4k"}, {"Button_Terms_", "lobby_terms_4k"}}) {
        openFromMenu(game, entry);
        game.shot(picture, 1);
        game.back();
    }
}

// Each window of the dock and the top bar on a 4:3 screen, where the canvas is narrower than the windows were laid for.
TEST_P(Shots, LobbyWindowsOnA4x3Screen) {
    Journey game(inLanguage());
    game.reachLobby();
    game.resize({1024, 768});
    const std::pair<const char*, const char*> windows[] = {
        {"BTN_Rank", "rank_4x3"},
        {"BTN_Mail", "mailbox_4x3"},
        {"FamilyButton_", "buddy_list_4x3"},
        {"BTN_FreeChip", "free_chip_list_4x3"},
        {"BTN_UserInfo_Detail", "profile_4x3"},
        {"Plate_Bank", "bank_4x3"},
        {"BTN_Setting", "settings_4x3"},
        {"BTN_Menu", "lobby_menu_4x3"},
        {"BTN_Goal", "goals_4x3"},
    };
    // Pictures what is open, sees that its headings read, and closes it.
    const auto shootAndClose = [&game](const char* picture, bool byCloseButton = false) {
        game.shot(picture, 1);
        EXPECT_THAT(game.emptyHeadings(), testing::IsEmpty()) << picture;
        // Closing one window can leave another beneath, so it goes on until neither a window nor a
        // popup is open. Five tries keep a window that will not close from holding the test for
        // ever.
        for (int tries = 0; tries < 5 && (anyWindowOpen() || PopupManager::GetInst()->IsShowPopup()); ++tries) {
            // With byCloseButton the back key is still the way out when no free BTN_Close can be
            // tapped.
            if (!byCloseButton || !game.tapIfFree("BTN_Close")) game.back();
            game.wait(0.4);
        }
    };
    for (const auto& [button, picture] : windows) {
        game.tap(button);
        shootAndClose(picture);
    }
    for (const auto& [button, picture] : {std::pair{"BTN_LobbyChat", "lobby_chat_4x3"},
                                          {"BTN_Shout", "shout_4x3"},
                                          {"BTN_FaceBook_", "facebook_friends_4x3"},
                                          {"BTN_Search", "search_4x3"}}) {
        // These buttons may be folded away in the group that BTN_SubButton opens. It is tapped
        // only when needed, since another tap would fold an open group.
        if (!game.sees(button)) game.tap("BTN_SubButton");
        game.tap(button);
        shootAndClose(picture, true);
    }
    // The group of more buttons stays open under the windows, as the player left it: it is closed for the pictures
    // that follow.
    if (game.sees("Parent_SubButton_")) game.tap("BTN_SubButton");
    game.expectGone("Parent_SubButton_");
    // The menu's windows.
    for (const auto& [button, picture] : {std::pair{"Button_History_", "history_4x3"},
                                          {"Button_Bag_", "bag_4x3"},
                                          {"Button_SendMail_", "contact_us_4x3"},
                                          {"Button_Gift_", "present_4x3"},
                                          {"Button_Board_", "write_board_4x3"},
                                          {"Button_CouponBook_", "coupon_book_4x3"},
                                          {"Button_LossLimit_", "loss_limit_4x3"},
                                          {"Button_Terms_", "house_rules_4x3"}}) {
        // The menu is opened anew each time because shootAndClose has closed it along with the
        // entry's window.
        game.tap("BTN_Menu");
        game.tap(button);
        shootAndClose(picture);
    }
    game.tap("BTN_Store");
    // The event panel lies over the shop when it opens and is put away before the pictures.
    game.tap("Panel_Shop_Event_/BTN_Cancel");
    game.shot("shop_zelkpoint_4x3", 1);
    // The shop as it opens is pictured above, so the tabs start from 1. Those that are not on
    // screen are passed over.
    for (int tab = 1; tab < 5; ++tab) {
        const std::string name = "Button_TAP_" + std::to_string(tab);
        if (!game.sees(name)) continue;
        game.tap(name);
        game.shot("shop_tab_" + std::to_string(tab) + "_4x3", 1);
    }
}

TEST_P(Shots, LobbyMenu) {
    Journey game(inLanguage());
    game.reachLobby();
    game.tap("BTN_Menu");
    game.shot("lobby_menu");
    for (const auto& [entry, picture] : {std::pair{"Button_LossLimit_", "lobby_loss_limit"},
                                         {"Button_SendMail_", "lobby_memo"},
                                         {"Button_Terms_", "lobby_terms"}}) {
        openFromMenu(game, entry);
        game.shot(picture, 1);
        game.back();
    }
    // The loop's back() closes the entry's window only; this one closes the menu, so that the next
    // pictures are taken without it.
    game.back();

    LobbyEventReceiver::GetInst()->ShowFAQ();
    game.shot("lobby_faq");
    game.back();
    sharedWindow<Panel_Review>().Show();
    game.shot("lobby_review");
    game.back();

    pushNotices(game, {{.NotiSeq_ = 9, .NoticeType_ = NOTICE_TYPE::PHOTO}});
    game.shot("lobby_notice_picture");
    game.back();

    sharedWindow<Panel_WebView>().Show(true);
    game.wait(1);
    game.tap("Panel_WebView_/CheckBox_Root_");
    game.shot("lobby_web_view", 0.3);
    game.tap("Panel_WebView_/BTN_Exit");
    game.expectGone("Panel_WebView_");
}

}  // namespace
}  // namespace zelk::test
