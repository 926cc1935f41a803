// The event pages, the rolling banners, the event web views and the bonus notices: their rules without a screen, and
// journeys through them against the practice server.

#include "practice_server/events/event_pages.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/core/log.h"
#include "engine/gfx/drawable.h"
#include "events/event_pocket_effect.h"
#include "events/panel_event_page.h"
#include "events/panel_event_viewer.h"
#include "events/panel_event_web_view.h"
#include "events/panel_user_goal.h"
#include "events/protocol/bonus_notice_records.h"
#include "events/protocol/campaign_records.h"
#include "events/reward_point_webview.h"
#include "foundation/const_values.h"
#include "foundation/foundation_fixture.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/setting_info_manager.h"
#include "foundation/user_info_manager.h"
#include "journeys/shots.h"
#include "lobby/etc/manager_etc.h"
#include "net/web/qv_download_texture.h"
#include "net/web/web_view_manager.h"
#include "net/wire/codec.h"
#include "platform/browser/browser.h"
#include "platform/url.h"
#include "ui/label.h"
#include "ui/picture.h"

namespace zelk {
namespace {

// Adds nothing to WithFoundation, whose world the tests below run by hand to let time pass.
class EventPageRules : public test::WithFoundation {};

// The numbers are written out rather than computed, so that a field added, dropped or resized in a
// record shows here. Such a change would shift the fields after it for whoever reads the other end
// of the connection.
TEST(EventPageRecords, EveryRecordKeepsItsWireSize) {
    EXPECT_EQ(wire::sizeOf<SC_RST_EVENT_PAGE>(), 4017u);
    EXPECT_EQ(wire::sizeOf<SC_RST_REWARD_POINT>(), 277u);
    EXPECT_EQ(wire::sizeOf<SC_RST_EVENT_SAMECARD>(), 21u);
    EXPECT_EQ(wire::sizeOf<SC_RST_COMMISSION_DISCOUNT_INFO>(), 31u);
    EXPECT_EQ(wire::sizeOf<SC_RST_ACCUMULATE_INFO>(), 99u);
    EXPECT_EQ(wire::sizeOf<SC_RST_ACCUMULATE_CHANGE>(), 34u);
    EXPECT_EQ(wire::sizeOf<SC_RST_EVENT_SAMECARD_INFO>(), 910u);
    EXPECT_EQ(wire::sizeOf<EVENT_VIP_DATA>(), 35u);
    EXPECT_EQ(wire::sizeOf<USER_TIME_BONUS_INFO_DATA>(), 690u);
    EXPECT_EQ(wire::sizeOf<MAIL_DATA_S>(), 673u);
}

// The box is 380 by 540, and the tighter side sets one scale for both: 760 by 540 is halved by its
// width to 380 by 270, and 380 by 1080 by its height to 190 by 540. A picture that already fits,
// such as 300 by 400, is not enlarged.
TEST(EventPageTexts, ABannerFitsItsBoxKeepingItsShape) {
    for (const auto& [picture, shown] : {std::pair{Vec2{760, 540}, Vec2{380, 270}},
                                         {Vec2{300, 400}, Vec2{300, 400}},
                                         {Vec2{380, 1080}, Vec2{190, 540}},
                                         {Vec2{380, 540}, Vec2{380, 540}}}) {
        EXPECT_EQ(fitRollingBanner(picture), shown) << picture.x << " x " << picture.y;
    }
}

// Zero means no rank and gives an empty text. Whatever lies beyond 13 reads as an ace, not just
// 14.
TEST(EventPageTexts, TheSameCardNoticeNamesTheRankAndAnAceBeyondTheKing) {
    for (const auto& [number, rank] : {std::pair<uint8_t, std::string_view>{0, ""},
                                       {1, "A"},
                                       {10, "10"},
                                       {11, "J"},
                                       {13, "K"},
                                       {14, "A"},
                                       {20, "A"}}) {
        EXPECT_EQ(sameCardRankText(number), rank) << int(number);
    }
}

TEST_F(EventPageRules, TheEventPageIsAskedForInTheEditionAndLanguage) {
    WebViewManager::Instance().Url_Event_ = "http://web/ev/";
    // The first letter stands for the edition and the second for the language. Three of these
    // editions share k, while ASIA has e, where Indonesian gets the same page as English.
    for (const auto& [edition, language, address] :
         {std::tuple{CLIENT_TYPE::Vorrik, LANGUAGE_TYPE::CHINESE, "http://web/ev/k-c"},
          {CLIENT_TYPE::KOREAN, LANGUAGE_TYPE::KOREAN, "http://web/ev/k-k"},
          {CLIENT_TYPE::Pastrel, LANGUAGE_TYPE::JAPANESE, "http://web/ev/k-j"},
          {CLIENT_TYPE::ASIA, LANGUAGE_TYPE::INDONESIAN, "http://web/ev/e-e"},
          {CLIENT_TYPE::ASIA, LANGUAGE_TYPE::ENGLISH, "http://web/ev/e-e"}}) {
        ConstValues::CLIENT_TYPE_ = edition;
        SettingInfoManager::Instance().SetLanguage(language);
        EXPECT_EQ(Panel_EventWebView::pageAddress(), address);
    }
}

TEST_F(EventPageRules, TheRewardPointPageStaysOnTheWebServerAndCarriesTheEscapedId) {
    ConstValues::WebServerIP_ = "http://web.example:8080";
    ConstValues::CLIENT_TYPE_ = CLIENT_TYPE::KOREAN;
    UserInfoManager::Instance().UserID_ = "kim&co=1";
    // Unescaped, this id would end at kim and co=1 would be read as a parameter of its own.
    EXPECT_EQ(RewardPointWebview::pageAddress("/reward/point.php"),
              "http://web.example:8080/reward/point.php?ClientType=1&UserID=kim%26co%3D1");
    // Glued to the host as it came, these would send the id to another host.
    for (const std::string path : {"@evil.example/steal", ".evil.example/steal", "evil.example"}) {
        // A URL takes what stands before an @ as a user name and password, so a path starting with
        // one must not directly follow the host. The host compared here includes its port.
        const std::string address = RewardPointWebview::pageAddress(path);
        EXPECT_EQ(platform::urlHost(address), "web.example:8080") << path;
    }
}

TEST_F(EventPageRules, TheListLeavesOutEmptyEntriesAndEachLinkLeadsByItsType) {
    // The comma runs Show first and then asks whether it opened: with no list received, it does
    // not.
    EXPECT_FALSE((sharedWindow<Panel_EventPage>().Show(), sharedWindow<Panel_EventPage>().isOpen()));
    // Count_ is 4 although five entries are filled, so page 9 lies outside the list. The first
    // entry has number 0, which marks it as empty, and that leaves 5, 6 and 6.
    SC_RST_EVENT_PAGE list{.Count_ = 4, .FolderName_ = "ev"};
    list.Data_[0] = {.NoticeSeq_ = 0, .LinkType_ = 1};
    list.Data_[1] = {.NoticeSeq_ = 5, .LinkType_ = 2, .PanelIndex_ = 0};
    list.Data_[2] = {.NoticeSeq_ = 6, .LinkType_ = 1, .PanelIndex_ = 0};
    list.Data_[3] = {.NoticeSeq_ = 6, .LinkType_ = 3, .PanelIndex_ = 4};
    list.Data_[4] = {.NoticeSeq_ = 9, .LinkType_ = 1};
    // The list is kept by Manager_ETC and the window takes it from there, so it has to arrive
    // before Show.
    Manager_ETC::Instance().Receive_Event_Page(list);
    Panel_EventPage& window = sharedWindow<Panel_EventPage>();
    window.Show();
    ASSERT_TRUE(window.isOpen());
    EXPECT_THAT(window.list().ItemList_, testing::ElementsAre(5, 6, 6));

    // A window link without a window, and a page not in the list, do nothing.
    window.OnEventGo(5);
    window.OnEventGo(9);
    EXPECT_EQ(window.SubNoticeID(), 0);
    EXPECT_TRUE(window.isOpen());
    // The first of two pages of one number leads: its picture, with no shortcut.
    window.OnEventGo(6);
    // The second entry numbered 6 has link type 3; had it led, no picture would be open.
    EXPECT_EQ(window.SubNoticeID(), 6);
    EXPECT_FALSE(window.showsShortcut());
    // Closing goes one level at a time: the first press leaves the picture and returns to the
    // list, the second closes the window.
    window.OnBTN_Close();
    EXPECT_EQ(window.SubNoticeID(), 0);
    EXPECT_TRUE(window.isOpen());
    window.OnBTN_Close();
    EXPECT_FALSE(window.isOpen());
}

TEST_F(EventPageRules, AWebLinkOpensOnlyAWebAddress) {
    SC_RST_EVENT_PAGE list{.Count_ = 2};
    list.Data_[0] = {.NoticeSeq_ = 7, .Title_ = "x", .Link_Url_ = "file:///etc/passwd", .LinkType_ = 3};
    list.Data_[1] = {.NoticeSeq_ = 8, .Title_ = "Lucky", .Link_Url_ = "http://web.example/lucky", .LinkType_ = 3};
    Manager_ETC::Instance().Receive_Event_Page(list);
    Panel_EventPage& window = sharedWindow<Panel_EventPage>();
    window.Show();
    // The refused link goes first, since nothing closes the browser in between: after page 8 it
    // could no longer be seen that page 7 opened nothing.
    window.OnEventGo(7);
    EXPECT_FALSE(platform::browser().isOpen());
    window.OnEventGo(8);
    EXPECT_TRUE(platform::browser().isOpen());
}

TEST_F(EventPageRules, ARewardPointMessageWithSuccessOnlyLogsAndCloseRunsTheCallbackOnce) {
    RewardPointWebview& page = sharedWindow<RewardPointWebview>();
    int finished = 0;
    ConstValues::WebServerIP_ = "http://web.example";
    // The server's address must be set before this, because the page's address is built on it.
    page.Show("/rp", [&] { ++finished; });
    ASSERT_TRUE(page.isOpen());
    // Only the exact word counts. A message that merely contains close, continues it or writes it
    // in capitals leaves the page open and the callback unused.
    for (const char* text : {"success", "close success", "failed", "closed", "CLOSE"}) page.MyOnReceivedMessage(text);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(page.isOpen());
    page.MyOnReceivedMessage("close");
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(page.isOpen());
    // Closed by the player: no callback.
    page.Show("/rp", [&] { ++finished; });
    // Hiding the page directly drops the second callback, so the count stays at 1.
    page.MyHide();
    EXPECT_EQ(finished, 1);
}

TEST_F(EventPageRules, OnlyANumericMoveMessageIsActedOnAndOutsideTheLobbyNothingOpens) {
    WebViewManager::Instance().Url_Event_ = "http://web/ev/";
    Panel_EventWebView& view = sharedWindow<Panel_EventWebView>();
    view.Show(true);
    ASSERT_TRUE(view.isOpen());
    EXPECT_EQ(WebViewManager::Instance().IsWebViewShow_Event_, 1);
    // Each text breaks one rule: a panel that is not a number or is missing, another command,
    // panel numbers that lead nowhere (2, 6 and 7), no scheme, and a number with a letter after
    // it. The last would pass as 3 if only its leading digits were read.
    for (const char* text : {"app://move?panel=x", "app://move", "app://go?panel=3", "app://move?panel=2",
                             "app://move?panel=6", "app://move?panel=7", "move?panel=3", "app://move?panel=3x"}) {
        view.OnReceivedMessage(text);
        EXPECT_TRUE(view.isOpen()) << text;
    }
    // No lobby: the web view still closes as the page asked, and nothing is opened in its place.
    view.OnReceivedMessage("app://move?panel=3&sub=1");
    world.run(0.5);
    EXPECT_FALSE(view.isOpen());
    // The flag follows the view: 1 while it is shown, 0 once it has closed.
    EXPECT_EQ(WebViewManager::Instance().IsWebViewShow_Event_, 0);
    EXPECT_FALSE(isWindowOpen<Panel_UserGoal>());
}

TEST_F(EventPageRules, AnEventPageWithAnotherSchemeIsNeverOpened) {
    // The edition and language are appended to this text, so its scheme becomes that of the whole
    // address.
    WebViewManager::Instance().Url_Event_ = "file:///etc/";
    sharedWindow<Panel_EventWebView>().Show(false);
    EXPECT_FALSE(sharedWindow<Panel_EventWebView>().isOpen());
    EXPECT_FALSE(platform::browser().isOpen());
}

TEST_F(EventPageRules, ThePocketBurstsAfterASecondAndIsGoneHalfASecondLater) {
    PopupManager::GetInst()->ShowEffect_Event_Pocket();
    world.run(0.1);
    const Ref<Node> pocket = popupLayer(PopupLayer::Effects).find("Event_PocketEffect");
    ASSERT_TRUE(pocket);
    const Ref<Node> sparks = pocket->find("Particle_RQ_Change");
    // The checks fall at 0.8, 1.1 and 1.7 seconds after the effect is shown, on either side of the
    // burst at one second and of the end at one and a half.
    world.run(0.7);
    EXPECT_FALSE(sparks->activeSelf());
    world.run(0.3);
    EXPECT_TRUE(sparks->activeSelf());
    world.run(0.6);
    // A Ref does not keep its node alive; it turns false once the node is destroyed, which is how
    // the end is seen here.
    EXPECT_FALSE(pocket);
}

// The viewer made on its own, with no carousel round it.
class RollingBanners : public test::WithFoundation {
protected:
    // Pages are numbered from 1 while the viewer counts banners from 0, so banner 0 shows page 1.
    // The list has to be received before Init builds the banners from it. The short run afterwards
    // brings up the first banner, so a test can read curindex at once: 1 with three pages, 0 with
    // a single one.
    Panel_EventViewer& viewerOf(int pages) {
        SC_RST_EVENT_PAGE list{.Count_ = static_cast<uint8_t>(pages), .FolderName_ = "ev"};
        for (int page = 0; page < pages; ++page) list.Data_[page] = {.NoticeSeq_ = page + 1, .LinkType_ = 1};
        Manager_ETC::Instance().Receive_Event_Page(list);
        Panel_EventViewer& viewer = sharedWindow<Panel_EventViewer>();
        viewer.Init();
        world.run(0.3);
        return viewer;
    }

    // The banners shown, in order, and that each came 8 seconds (give or take a check) after the one before.
    std::vector<int> shownEvery8Seconds(Panel_EventViewer& viewer, int times) {
        constexpr double kStep = 0.05;
        // The banner already showing counts as the first. The wait for the next is measured from
        // this call, not from when that banner appeared, so call this straight after viewerOf.
        std::vector<int> shown{viewer.curindex()};
        double sinceChange = 0;
        // The 20 seconds start afresh at each change, so a viewer that has stopped rolling gives a
        // short list instead of an endless loop.
        while (static_cast<int>(shown.size()) < times && sinceChange < 20) {
            // The time of the change is watched, not the index: a single banner is followed by
            // itself, and its index stays 0.
            const double changedAt = viewer.changedAt();
            world.run(kStep);
            sinceChange += kStep;
            if (viewer.changedAt() == changedAt) continue;
            EXPECT_GT(sinceChange, 7.9);
            EXPECT_LT(sinceChange, 8.5);
            shown.push_back(viewer.curindex());
            sinceChange = 0;
        }
        return shown;
    }
};

TEST_F(RollingBanners, ThreeBannersRollFromTheSecondAndTheFirstComesLast) {
    Panel_EventViewer& viewer = viewerOf(3);
    EXPECT_THAT(shownEvery8Seconds(viewer, 5), testing::ElementsAre(1, 2, 0, 1, 2));
    ASSERT_EQ(viewer.RollingList().size(), 3u);
    EXPECT_EQ(viewer.RollingList()[0]->node().name(), "EventData_00");
}

TEST_F(RollingBanners, OneBannerComesBackAndTheArrowsKeepIt) {
    Panel_EventViewer& viewer = viewerOf(1);
    // The roll still takes place with one banner. Stepping by one from index 0 wraps straight back
    // to 0, for the roll, the arrow and the swipe alike.
    EXPECT_THAT(shownEvery8Seconds(viewer, 3), testing::ElementsAre(0, 0, 0));
    viewer.OnBTN_Left();
    EXPECT_EQ(viewer.curindex(), 0);
    viewer.ShowNextByDrag(false);
    EXPECT_EQ(viewer.curindex(), 0);
}

TEST_F(RollingBanners, ArrowsAndSwipesWrapAndRestartTheWait) {
    Panel_EventViewer& viewer = viewerOf(3);
    ASSERT_EQ(viewer.curindex(), 1);
    // Two steps right go from 1 to 2 and wrap to 0; one step left wraps back to 2.
    viewer.OnBTN_Right();
    viewer.OnBTN_Right();
    EXPECT_EQ(viewer.curindex(), 0);
    viewer.OnBTN_Left();
    EXPECT_EQ(viewer.curindex(), 2);
    world.run(6);
    // This comes 6 seconds into the wait, and false steps forward, from 2 to 0. Another 6 seconds
    // make 12 since the arrow but only 6 since this step, so nothing rolls yet; 2.5 more make 8.5,
    // and the roll moves on to 1.
    viewer.ShowNextByDrag(false);
    EXPECT_EQ(viewer.curindex(), 0);
    world.run(6);
    EXPECT_EQ(viewer.curindex(), 0) << "a step restarts the 8 seconds";
    world.run(2.5);
    EXPECT_EQ(viewer.curindex(), 1);
}

// In a window, where slow decoration steps on the frames of the lobby's paced effects: the roll's fades step with
// them and take their time all the same, while a fade that an arrow asks for moves on every frame.
TEST_F(RollingBanners, TheRollsFadesStepWithThePacedEffectsAndAnArrowsOnEveryFrame) {
    Panel_EventViewer& viewer = viewerOf(3);
    world.run(0.6);
    gameClock().setPacesAmbience(true);
    const auto alphaOf = [&viewer](int index) {
        return viewer.RollingList()[static_cast<size_t>(index)]->node().alpha();
    };
    // Runs up to the very frame on which the roll changes banner, so that the alphas read next are
    // those at the start of the fades.
    const double changedAt = viewer.changedAt();
    while (viewer.changedAt() == changedAt) world.step();
    ASSERT_EQ(viewer.curindex(), 2);
    float coming = alphaOf(2);
    float leaving = alphaOf(1);
    int steps = 0;
    // Over the one-second fade out and the tenth that its last step may wait, with a frame to spare.
    for (int frame = 0; frame < 68; ++frame) {
        world.step();
        // A frame on which neither alpha moved is one the fades sat out. When either moves it
        // counts as a single step, and that frame must be one on which the paced effects are due.
        if (alphaOf(2) == coming && alphaOf(1) == leaving) continue;
        ++steps;
        EXPECT_TRUE(gameClock().ambientStepDue(engine::kAmbientHertz)) << "frame " << frame;
        coming = alphaOf(2);
        leaving = alphaOf(1);
    }
    // Ten steps a second make ten over a one-second fade; the eleventh allows for a fade that does
    // not begin on a step.
    EXPECT_GE(steps, 10);
    EXPECT_LE(steps, 11);
    // Compared exactly: the last step must land on the end values, or a faint trace of the old
    // banner would remain.
    EXPECT_EQ(alphaOf(2), 1);
    EXPECT_EQ(alphaOf(1), 0);

    // Pacing is still on here, yet both alphas have to move on each of the 20 frames, so a fade
    // asked for by the player is not held back.
    viewer.OnBTN_Right();
    for (int frame = 0; frame < 20; ++frame) {
        coming = alphaOf(0);
        leaving = alphaOf(2);
        world.step();
        EXPECT_GT(alphaOf(0), coming) << "frame " << frame;
        EXPECT_LT(alphaOf(2), leaving) << "frame " << frame;
    }
    // The setting lives in the game's clock, not in the viewer, so it is taken back by hand.
    gameClock().setPacesAmbience(false);
}

TEST_F(RollingBanners, StepsBeforeAnyBannerOrBelowTheFirstWrapRound) {
    Panel_EventViewer& empty = sharedWindow<Panel_EventViewer>();
    // Before Init there is no banner, and the index is -1. Steps must leave it there, since
    // wrapping round a count of zero would divide by zero.
    empty.OnBTN_Left();
    empty.ShowNextByDrag(true);
    EXPECT_EQ(empty.curindex(), -1);
    Panel_EventViewer& viewer = viewerOf(3);
    // The second argument is the index to show, not a distance. With three banners -2 wraps to 1
    // and 7 leaves a remainder of 1, so both calls end on the banner that is already showing.
    viewer.ShowNext(viewer.curindex(), -2);
    EXPECT_EQ(viewer.curindex(), 1);
    viewer.ShowNext(viewer.curindex(), 7);
    EXPECT_EQ(viewer.curindex(), 1);
}

TEST_F(RollingBanners, OnlyTheFirstDragEventOfASwipeCountsAndOnlyPastFourUnits) {
    Panel_EventViewer& viewer = viewerOf(3);
    // Index 1 is the banner showing after viewerOf, the one a finger would touch.
    Event_RollingData& banner = *viewer.RollingList()[1];
    banner.OnDragStart();
    // At 3 units this is too short to step, yet it uses up the swipe: the 30 that follow are
    // ignored until a new drag starts.
    banner.OnDrag({-3, 0});
    banner.OnDrag({-30, 0});
    banner.OnDragEnd();
    EXPECT_EQ(viewer.curindex(), 1);
    banner.OnDragStart();
    // Five units to the left pass the limit and step back from 1 to 0. If the next event counted
    // as well, the index would wrap on to 2.
    banner.OnDrag({-5, 0});
    banner.OnDrag({-50, 0});
    EXPECT_EQ(viewer.curindex(), 0);
}

TEST_F(RollingBanners, ALaterInitNeitherShowsNorRebuilds) {
    Panel_EventViewer& viewer = viewerOf(3);
    // Hiding first lets the test see that Init does not show the viewer again. The list of five
    // arrives before the second Init, and the viewer still keeps its first three banners.
    viewer.Hide();
    Manager_ETC::Instance().Receive_Event_Page({.Count_ = 5});
    viewer.Init();
    world.run(0.5);
    EXPECT_FALSE(viewer.node().activeSelf());
    EXPECT_EQ(viewer.RollingList().size(), 3u);
}

}  // namespace

namespace test {
namespace {

using practice::EventPages;

constexpr int kQuestTab = 1;

// The server must be told before the lobby is reached, so that the pages are there for the login
// that follows.
void showPages(Journey& game) {
    game.server().domain<EventPages>().showsPages = true;
    game.reachLobby();
}

// The row of the list that shows that page.
const Node& rowOf(Journey& game, int NoticeSeq) {
    const auto rows = game.expect("TableListView_EventPage_").allInChildren<EventPageDataListItem>();
    // Inactive rows are passed over, since a hidden row can carry a page number too. A page
    // without a visible row ends the journey with its number in the message, rather than with a
    // tap on nothing.
    const auto found = std::ranges::find_if(
        rows, [&](const auto& row) { return row->NoticeSeq() == NoticeSeq && row->node().activeInHierarchy(); });
    if (found == rows.end()) throw JourneyFailure(fmt::format("no row of page {}", NoticeSeq));
    return *(*found)->node().find("BTN_Go");
}

// The page whose banner the event card draws in full, read from the picture's address; 0 while none is.
int drawnBanner() {
    for (const engine::PlacedNode& placed : engine::drawOrder()) {
        const Node* banner = placed.node->parent();
        // Only the picture directly under a banner's node counts, as other nodes may bear the same
        // name.
        if (placed.node->name() != "UITexture_" || !banner || !banner->name().starts_with("EventData_")) continue;
        const Ref<ui::Picture> picture = placed.node->get<ui::Picture>();
        const Ref<QvDownLoadTexture> download = placed.node->get<QvDownLoadTexture>();
        // A banner in the middle of a fade is skipped, as is one whose picture has not arrived.
        // During a change of banners the result is therefore 0, and callers must not take that for
        // a page.
        if (placed.alpha < 0.99F || !picture || !picture->texture() || !download) continue;
        // Takes what follows the last slash, and atoi reads its leading digits: a name such as
        // 12_1.png gives 12. Without a slash, npos + 1 wraps to 0 and the whole address is used.
        const std::string name = download->url.substr(download->url.rfind('/') + 1);
        return std::atoi(name.c_str());
    }
    return 0;
}

TEST_P(Shots, BannersRollOnTheEventCardAndOneOpensItsPictureAndItsWindow) {
    Journey game(inLanguage());
    showPages(game);
    game.tap("BTN_EventCard");
    game.waitUntil([] { return drawnBanner() != 0; }, "the first banner drawn");
    // The second page first, then the third and the first, each 8 seconds after the one before; the first came at an
    // unknown moment before it was seen.
    constexpr double kStep = 0.1;
    std::vector<int> drawn{drawnBanner()};
    double since = 0;
    while (drawn.size() < 4 && since < 12) {
        game.wait(kStep);
        since += kStep;
        const int now = drawnBanner();
        // Zero is the gap while two banners fade and the last page is no change, so the time runs
        // on over both.
        if (now == 0 || now == drawn.back()) continue;
        // The first gap is not checked, because the time began at an unknown point of that
        // banner's 8 seconds.
        if (drawn.size() > 1) EXPECT_NEAR(since, 8, 0.25) << "before page " << now;
        drawn.push_back(now);
        since = 0;
    }
    EXPECT_THAT(drawn, testing::ElementsAre(12, 13, 11, 12));
    game.shot("event_banners");

    // The quest week's banner has a picture with a shortcut to the quests.
    while (drawnBanner() != 11) {
        game.tap("Arrow_Right");
        // Lets the fade finish. Until then drawnBanner gives 0, which would count as not yet page
        // 11 and tap the arrow once too often.
        game.wait(0.6);
    }
    // Banner 0 belongs to page 11, the first in the list, although the roll began with page 12.
    game.tap("EventData_00/Touch");
    game.expect("EventViewerSubPanel_");
    game.wait(1);
    game.shot("event_banner_picture");
    game.tap("BTN_Shortcut");
    game.expectGone("EventViewerSubPanel_");
    game.expect("Panel_UserGoal_");
    EXPECT_EQ(sharedWindow<Panel_UserGoal>().shownTab(), kQuestTab);
}

TEST_P(Shots, TheEventWindowListsThePagesAndEachLeadsByItsLink) {
    Journey game(inLanguage());
    showPages(game);
    game.tap("BTN_EventWebView");
    game.expect("Panel_EventPage_");
    game.wait(1);
    game.shot("event_pages");

    // A picture, and back to the list.
    game.tap(rowOf(game, 11));
    game.expect("Photo_");
    game.wait(1);
    game.shot("event_page_picture");
    game.tap("BTN_Exit");
    game.expectGone("Photo_");
    game.expect("Panel_EventPage_");

    // The festival's page leads to the goals window, on its quest tab.
    game.tap(rowOf(game, 12));
    game.expectGone("Panel_EventPage_");
    game.expect("Panel_UserGoal_");
    EXPECT_EQ(sharedWindow<Panel_UserGoal>().shownTab(), kQuestTab);
    game.shot("event_page_quests");
}

// The quest week's list banner, in the reader's language: the operator's page shows it where its script runs.
std::string questWeekBanner() {
    // The file name ends in the number of the language now set, so this must be called after the
    // journey has set it.
    return fmt::format("/img/event/pages/11_{}.png", static_cast<int>(SettingInfoManager::Instance().GetLanguage()));
}

TEST_P(Shots, TheEventPageOpensAtTheSecondLoginAndItsLinkOpensTheQuests) {
    Journey game(inLanguage());
    // With 1 here the page already opens at this journey's only login.
    game.server().domain<EventPages>().webViewFromLogin = 1;
    // The journey's way into the lobby would close it with the back key.
    game.logInAsGuest();
    game.expect("Panel_EventWebView_");
    EXPECT_EQ(WebViewManager::Instance().IsWebViewShow_Event_, 1);
    game.wait(2);
    game.shot("event_web_view");
    game.tap(GetParam() == LANGUAGE_TYPE::KOREAN ? "퀘스트 하러 가기" : "Go to the quests");
    game.expectGone("Panel_EventWebView_");
    game.expect("Panel_UserGoal_");
    EXPECT_EQ(sharedWindow<Panel_UserGoal>().shownTab(), kQuestTab);
    EXPECT_FALSE(platform::browser().isOpen());
    // The link is drawn and tapped by the game itself, while the banner is put in by the page's
    // script. That it was never asked for shows that the text came without the script.
    EXPECT_THAT(game.server().web().received(questWeekBanner()), testing::IsEmpty()) << "no script runs here";
}

// Where the web engine cannot start, as where its library is missing, the page shows the game's way, and the log says
// why. ctest runs this with the engine's library hidden (tests/CMakeLists.txt).
TEST(EventPages, WhereTheWebEngineCannotStartThePageShowsTheGamesWayAndTheLogSaysWhy) {
    if (!std::getenv("ZELK_WEB_ENGINE_HIDDEN")) GTEST_SKIP() << "runs where the web engine's library is hidden";
    std::vector<std::string> warnings;
    // Listens before the journey begins, so that a warning given at its start is caught too. It is
    // declared after the list it writes to and is therefore destroyed first.
    const log::Listener listener([&](log::Level level, std::string_view line) {
        if (level == log::Level::Warning && line.starts_with("The web engine")) warnings.emplace_back(line);
    });
    Journey game({.webEngine = true});
    game.server().domain<EventPages>().webViewFromLogin = 1;
    game.logInAsGuest();
    game.expect("Panel_EventWebView_");
    game.expect("Go to the quests");
    // The page's text alone would not prove which way it is shown: there must be no engine
    // picture, and the browser must say that it uses no engine.
    EXPECT_FALSE(game.sees("EnginePage"));
    EXPECT_FALSE(platform::browser().usesEngine());
    // Exactly one: the failure is reported once, not again at each try or each page. This has to
    // stop the test, as the next lines read the first entry.
    ASSERT_THAT(warnings, testing::SizeIs(1));
    EXPECT_THAT(warnings[0], testing::HasSubstr("libwpe-1.0.so.1"));
    EXPECT_THAT(warnings[0], testing::HasSubstr("pages show their text, pictures and links only"));
    game.tap("Go to the quests");
    game.expect("Panel_UserGoal_");
    EXPECT_EQ(sharedWindow<Panel_UserGoal>().shownTab(), kQuestTab);
}

// In the web engine, whose processes keep real time: the page's script writes it, and its button's message opens the
// quests.
TEST_P(Shots, TheEventPagesScriptRunsAndItsMessageOpensTheQuests) {
    constexpr auto kPatience = std::chrono::seconds(60);
    Journey game(inLanguage({.webEngine = true}));
    game.server().domain<EventPages>().webViewFromLogin = 1;
    game.logInAsGuest();
    // Waits in real time, since the engine's processes do not follow the game's clock. Each turn
    // polls the practice web server, moves the game on by one frame and sleeps 5 milliseconds to
    // leave the other processes room. After a minute it gives up and names what did not come.
    const auto until = [&](const std::function<bool()>& condition, std::string_view what) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) throw JourneyFailure(fmt::format("no {} came", what));
            game.server().web().poll();
            game.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    };
    // The node is looked for before expect is called on it, because it may not exist yet. A
    // paragraph node would mean that the game draws the page's text itself, so none may be there.
    const auto drawn = [&] {
        return game.sees("EnginePage") && game.expect("EnginePage").get<ui::Picture>()->texture() &&
               !game.sees("PageParagraph");
    };
    until(drawn, "picture of the page");
    // The words of the script come a frame or two after the first picture.
    const auto settled = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // A plain sleep would stop the server and the game; as a condition, the pause keeps both
    // running for the two seconds.
    until([&] { return std::chrono::steady_clock::now() > settled; }, "pause");
    // The banner that the script put under the words came from the web server.
    EXPECT_THAT(game.server().web().received(questWeekBanner()), testing::Not(testing::IsEmpty()));
    game.shot("event_web_view_engine");
    // The button is part of the engine's picture and no node of the game, so the tap goes to the
    // picture as a whole.
    game.tap("EnginePage");
    until([&] { return isWindowOpen<Panel_UserGoal>(); }, "quests");
    EXPECT_EQ(sharedWindow<Panel_UserGoal>().shownTab(), kQuestTab);
    EXPECT_FALSE(isWindowOpen<Panel_EventWebView>());
    EXPECT_FALSE(platform::browser().isOpen());
}

TEST(EventPages, TheRewardPointPageClosesByItsMessageAndTheButtonIsAskedForAgain) {
    Journey game;
    game.server().domain<EventPages>().offersRewardPoint = true;
    game.reachLobby();
    game.tap("BTN_RewardPoint");
    EXPECT_TRUE(platform::browser().isOpen());
    // Counted while the page is open, so that requests made on the way into the lobby are left out
    // and closing must add exactly one.
    const auto asked = game.server().controls().received<CS_REQ_REWARD_POINT>().size();
    game.tap("Done");
    game.wait(1);
    EXPECT_FALSE(platform::browser().isOpen());
    EXPECT_EQ(game.server().controls().received<CS_REQ_REWARD_POINT>().size(), asked + 1);
    game.expect("BTN_RewardPoint");
}

TEST(EventPages, TheCampaignIconOpensOnlyAWebPage) {
    Journey game;
    game.reachLobby();
    const std::string web = game.server().web().address();
    for (const auto& [page, opens] : {std::pair{std::string("javascript:alert(1)"), false}, {web + "/apply", true}}) {
        // Both rounds send the same event number, so the second record has to replace the address
        // behind the icon. The refused address comes first, while the browser is still closed.
        game.server().session().send(
            SC_RST_EVENT_APPLY_INFO{.EventSeq_ = 3, .Status_ = 1, .Icon_Url_ = web + "/icon.png", .Open_Url_ = page});
        game.wait(0.5);
        game.tap("QvDownLoadTexture_EventApply");
        game.wait(0.5);
        EXPECT_EQ(platform::browser().isOpen(), opens) << page;
    }
}

// The campaign's lobby icon opens its page, which takes one entry a player and closes by its own link.
TEST_P(Shots, TheCampaignIsEnteredOnceFromItsIcon) {
    const bool korean = inLanguage().language == LANGUAGE_TYPE::KOREAN;
    Journey game(inLanguage());
    game.server().domain<EventPages>().runsCampaign = true;
    game.reachLobby();
    game.expect("QvDownLoadTexture_EventApply");
    game.shot("campaign_icon");
    game.tap("QvDownLoadTexture_EventApply");
    EXPECT_TRUE(platform::browser().isOpen());
    game.tap(korean ? "응모하기" : "Enter now");
    game.expect(korean ? "응모가 완료되었습니다" : "you are entered");
    // A reference to the server's own set, so the size read at the end includes whatever the
    // second visit added.
    const auto& entries = game.server().domain<EventPages>().campaignEntries;
    EXPECT_TRUE(entries.contains(UserInfoManager::Instance().UserID_));
    game.shot("campaign_entered");
    game.tap(korean ? "닫기" : "Close");
    game.wait(1);
    EXPECT_FALSE(platform::browser().isOpen());

    // The second visit must show the entry at once: the page recognises the player, offers no
    // button and leaves the set at one.
    game.tap("QvDownLoadTexture_EventApply");
    game.expect(korean ? "응모가 완료되었습니다" : "you are entered");
    EXPECT_FALSE(game.sees(korean ? "응모하기" : "Enter now")) << "one entry a player";
    EXPECT_EQ(entries.size(), 1u);
}

TEST(EventPages, ASameCardNoticeSlidesInWithTheRank) {
    Journey game;
    game.reachLobby();
    // The record carries only numbers; the game turns 13 into K by the rank rule tested above and
    // puts the count of 4 into the sentence.
    game.server().session().send(SC_RST_EVENT_SAMECARD{.CardNumber_ = 13, .CardCount_ = 4});
    game.expect("You collected 4 cards of rank K!");
}

}  // namespace
}  // namespace test
}  // namespace zelk
