/*
 * Tries the windows that open over the game: the in-app browser, videos, sample alerts, sign-in,
 * permissions, the picture picker, sharing and adverts. Most tests just let the client run for
 * kBootSeconds, since these windows do not need the lobby. They open a window through its manager
 * or platform service and answer it by taps, the back key or waiting. What came of it is then read
 * from callbacks, from the simulated device or from the requests the practice server received,
 * which also serves the web pages.
 */
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/services/ad_networks.h"
#include "foundation/services/advertisement_manager.h"
#include "foundation/services/android_permissions_manager.h"
#include "foundation/user_info_manager.h"
#include "journeys/shots.h"
#include "net/packet_manager.h"
#include "net/web/in_app_browser_bridge.h"
#include "net/wire/connection_records.h"
#include "platform/gallery.h"
#include "platform/outside_services.h"
#include "platform/question_dialog.h"
#include "platform/system_dialog.h"
#include "platform/video.h"
#include "platform/web_token.h"
#include "practice_server/core/server.h"

namespace zelk::test {
namespace {

using practice::WebReply;
using testing::ElementsAre;

// Time for the client to start up. The video test also relies on its being longer than the opening
// video.
constexpr double kBootSeconds = 10;

// Serves a page, and returns its address.
std::string publish(Journey& game, const std::string& path, std::string_view title, std::string_view content) {
    // The page has to be in place before the browser asks for its address, so tests publish first
    // and open afterwards.
    game.server().web().override(path, WebReply::page(title, content));
    return game.server().web().address() + path;
}

// Matches a reward request by its channel alone, whatever its other fields hold.
auto rewardOf(ADVERTISEMENT_CHANNEL channel) {
    return testing::Field(&CS_REQ_ADVERTISEMENT_REWARD::Advertisement_Index_, channel);
}

// What the bridge reports, in order.
struct BrowserLog : engine::Object {
    BrowserLog() {
        InAppBrowserBridge& bridge = *InAppBrowserBridge::GetInst();
        bridge.onJSCallback.connect(this, [this](const std::string& message) { lines.push_back(message); });
        bridge.onBrowserClosed.connect(this, [this] { lines.push_back("closed"); });
        bridge.onDEzediClosed.connect(this, [this](const std::string& payload) { lines.push_back("paid " + payload); });
        bridge.onBrowserFinishedLoadingWithError.connect(
            this, [this](const std::string&, const std::string& error) { lines.push_back(error); });
    }

    std::vector<std::string> lines;
};

TEST_P(Shots, BrowserFollowsLinksAndReportsMessages) {
    Journey game(inLanguage());
    game.wait(kBootSeconds);
    const bool korean = GetParam() == LANGUAGE_TYPE::KOREAN;
    // The code in square brackets looks like colour markup and must come out as plain text, which
    // the test looks for. Of the links, one is meant for the game and one leads to a page that is
    // not served.
    const std::string url = publish(
        game, "/news", korean ? "주말 바카라 축제" : "Weekend Baccarat Festival",
        fmt::format(R"(<img src="/event/banner_1.png" alt="Banner">{}<hr><a href="app://move?panel=3">Go</a>
                       <a href="file:///etc/passwd">File</a> <a href="/rules,2">Rules</a>)",
                    korean
                        ? "<h2>참여 방법</h2><p>이번 주말 바카라 테이블에서 열 판을 플레이하세요. [FF0000]</p>"
                          "<ul><li>매일 칩 50,000개<li>보석 10개</ul>"
                        : "<h2>How to take part</h2><p>Play ten rounds at any Baccarat table this weekend. [FF0000]</p>"
                          "<ul><li>50,000 chips a day<li>10 gems</ul>"));
    BrowserLog log;

    InAppBrowserBridge::GetInst()->OpenBrowser(url, "");
    game.expect("[FF0000]");
    game.shot("browser_page");
    // The links lie further down the page, so it is scrolled before they are tapped.
    game.drag("Page", {0, 700});
    game.wait(1);
    game.shot("browser_links");
    game.tap("Go");
    game.tap("Rules");
    game.expect("BTN_Retry");
    game.shot("browser_failed");
    // The first back returns from the failed page to the news, the second closes the browser.
    game.back();
    game.expect("[FF0000]");
    game.back();
    game.expectGone("Browser");
    // The app link is handed to the game as a message and loads no page, so the following tap
    // still finds the other link.
    EXPECT_THAT(log.lines, ElementsAre("app://move?panel=3", "HTTP status 404", "closed"));
    EXPECT_FALSE(game.hasQuit());
}

TEST_P(Shots, BrowserEventAndPaymentPages) {
    Journey game(inLanguage());
    game.wait(kBootSeconds);
    const std::string url = publish(game, "/apply", "Lucky Draw",
                                    R"(<p>Enter once a day for a chance at the grand prize of the season.</p>
                                       <a href="message:stay">Stay</a><a href="message:close">Leave</a>)");
    BrowserLog log;
    InAppBrowserBridge& bridge = *InAppBrowserBridge::GetInst();

    // Unless it is escaped, this name would break the query: the & would start a second EventSeq
    // of 9, the # would end the query, and %41 would turn into an A. The server must get the name
    // back unchanged, and 7 as the number.
    UserInfoManager::Instance().UserNick_ = "별&EventSeq=9 #%41";
    bridge.OpenBrowser_EventApply(url, 7);
    game.tap("Stay");
    game.tap("BTN_ZoomIn");
    game.shot("browser_upright");
    // The event page keeps the device upright for as long as it is open. Landscape must be allowed
    // again once it has closed, or the game itself would stay upright.
    EXPECT_FALSE(platform::device().rotation().allowLandscape);
    game.tap("Leave");
    game.expectGone("Browser");
    EXPECT_TRUE(platform::device().rotation().allowLandscape);
    const auto request = game.server().web().received("/apply").at(0);
    EXPECT_EQ(request.field("UserName"), "별&EventSeq=9 #%41");
    EXPECT_EQ(request.number("EventSeq"), 7);

    for (const char* payload : {"P", ""}) {
        bridge.ShowDEzedi(url, payload);
        game.tap("BTN_BrowserClose");
    }
    // This payment page is not closed by its button; another page is opened in its place. It
    // reports no payment, and the two together add a single "closed" at the end of the log.
    bridge.ShowDEzedi(url, "abandoned");
    bridge.OpenBrowser("mailto:help@zelk.example?subject=Hi", "");
    game.expect("help@zelk.example");
    game.shot("browser_mail");
    game.tap("BTN_BrowserBack");
    EXPECT_THAT(log.lines, ElementsAre("stay", "close", "closed", "paid P", "closed", "paid 0", "closed", "closed"));
    // The mail link is passed on to the device, while the browser shows whom it is for.
    EXPECT_THAT(platform::device().openedUrls(), ElementsAre("mailto:help@zelk.example?subject=Hi"));
}

TEST(Video, EndsByItselfByTheBackKeyOrWithItsCaller) {
    Journey game;
    game.wait(kBootSeconds);
    const engine::Object owner;
    // Three ways to end: waiting until the video runs out, the back key, and stopping the routine
    // from outside. Only the last needs the handle, but all take it so that one loop can run them.
    const std::function<void(RoutineHandle)> endings[] = {[&](RoutineHandle) { game.wait(kBootSeconds); },
                                                          [&](RoutineHandle) { game.back(); },
                                                          [](RoutineHandle playing) { playing.stop(); }};
    for (const auto& end : endings) {
        const RoutineHandle playing = engine::startRoutine(owner, platform::video().play("opening"));
        game.wait(0.5);
        // Shows that the video was still playing, so that what ends it is the step under test.
        EXPECT_TRUE(playing.running());
        end(playing);
        game.wait(0.1);
        EXPECT_FALSE(playing.running());
        // The video's window must go as well, even when its routine is stopped from outside;
        // otherwise it would go on covering the game.
        EXPECT_FALSE(platform::systemDialogs().anyOpen());
    }
}

TEST_P(Shots, SwitchingAnAlertOnDeliversASample) {
    Journey game(inLanguage());
    game.reachLobby();
    game.tap("BTN_Setting");
    // The alert is on at first, so this tap switches it off and no sample may come. The tap
    // further down switches it on again and brings one.
    game.tap("Switch_Push");
    EXPECT_FALSE(game.sees("PracticePush"));
    game.tap("Switch_NightPush");
    game.shot("system_push");
    game.tap("BTN_Notification");
    EXPECT_FALSE(game.sees("PracticePush"));
    game.tap("Switch_Push");
    game.expect("PracticePush");
    game.expectGone("PracticePush");
}

TEST_P(Shots, PracticeSignIn) {
    Journey game(inLanguage());
    game.wait(kBootSeconds);
    // One entry for each answer, and the entry is empty when the player backs out. The count of
    // two below shows that a cancelled sign-in answers too, and that neither answers twice.
    std::vector<std::optional<platform::SignInAccount>> results;
    const auto signIn = [&] {
        platform::signIn().signIn(platform::SignInProvider::Apple, [&](auto account) { results.push_back(account); });
    };

    signIn();
    EXPECT_TRUE(platform::systemDialogs().anyOpen());
    game.shot("system_sign_in");
    game.back();
    signIn();
    game.tap("BTN_Account_1");

    EXPECT_FALSE(platform::systemDialogs().anyOpen());
    ASSERT_EQ(results.size(), 2u);
    EXPECT_FALSE(results[0]);
    // The token is checked as a server would do it, against the published keys and at the game
    // clock's time.
    const auto claims = platform::verifyWebToken(results[1].value().identityToken, platform::signIn().publishedKeys(),
                                                 gameClock().unixSeconds());
    EXPECT_EQ(claims.value()["email"].toText(), "alex@practice.example");
}

TEST_P(Shots, PermissionAndPicturePicker) {
    Journey game(inLanguage());
    game.wait(kBootSeconds);
    std::string answers;
    // Adds one letter per answer. The first request is refused and the second granted; the third
    // is answered yes without a tap, because the permission already stands. That makes "nyy".
    const auto askForStorage = [&] {
        AndroidPermissionsManager::RequestPermission_READ_EXTERNAL_STORAGE([&] { answers += 'y'; },
                                                                           [&] { answers += 'n'; });
    };
    askForStorage();
    game.shot("system_permission");
    EXPECT_THAT(game.emptyHeadings(), testing::IsEmpty());
    game.tap("BTN_No");
    askForStorage();
    game.tap("BTN_Yes");
    askForStorage();
    EXPECT_EQ(answers, "nyy");

    // Upright, and getting lighter downwards, so that a square tells where it was cut.
    engine::Image photo(64, 256);
    // Red equals the row number, so no two rows are alike. With 256 rows it ends at 255, the most
    // a byte can hold.
    for (int y = 0; y < photo.height; ++y) {
        for (int x = 0; x < photo.width; ++x)
            std::ranges::copy(std::array<int, 4>{y, y / 2, 160, 255}, photo.pixel(x, y));
    }
    platform::gallery().save("photo.png", photo);
    platform::PickedPicture picked;
    platform::gallery().pickSquare([&](const platform::PickedPicture& result) { picked = result; });
    // Pulls the slider to its far end, which moves the square to the bottom of the picture: 256
    // rows less the square's 64 make it start at row 192.
    game.drag("Slider_Crop", {400, 0});
    game.shot("system_picture_picker");
    game.tap("BTN_UsePicture");
    ASSERT_EQ(picked.outcome, platform::PickedPicture::Outcome::Picked);
    EXPECT_EQ(picked.image.rgba, photo.cropped(0, 192, 64, 64).rgba);

    platform::shareText("Join me at Zelk Casino!\nhttps://zelk.example/invite?code=48213");
    game.shot("system_share");
    EXPECT_THAT(game.emptyHeadings(), testing::IsEmpty());
    game.tap("BTN_Yes");
    EXPECT_THAT(platform::device().clipboard(), testing::EndsWith("code=48213"));
}

TEST_P(Shots, AdsClaimTheirRewardOnlyWhenWatched) {
    Journey game(inLanguage());
    practice::Controls& controls = game.server().controls();
    // Without the answer to the version check the login goes no further, so the client stays
    // connected but is not in the lobby.
    controls.withhold<SC_RST_VERSION_CHECK>();
    game.wait(kBootSeconds);
    PacketManager::GetInst()->CheckIsPossibleLogin();
    game.wait(1);
    // The circle would wait for the answer withheld above, so it is taken away by hand to free the
    // screen for the taps.
    PopupManager::GetInst()->OnOffWaitCircle(false);

    QvTapjoyManager& tapjoy = *QvTapjoyManager::GetInst();
    EXPECT_FALSE(tapjoy.ShowDirectPlay()) << "the networks connect when the channels arrive";
    AdvertisementManager::GetInst()->RequestAdvertisementUse();
    game.wait(0.1);
    EXPECT_TRUE(TNKManager::GetInst()->IsReadyOfferwal());

    EXPECT_TRUE(tapjoy.ShowDirectPlay());
    game.shot("system_ad", 2);
    // The first advert is skipped and earns nothing. The next one runs to its end, as does the one
    // of the other network.
    game.tap("BTN_SkipAd");
    EXPECT_TRUE(tapjoy.ShowDirectPlay());
    game.expectGone("PracticeAd");
    UNITADManager::GetInst()->Init("key", "video");
    UNITADManager::GetInst()->ShowAd();
    game.expectGone("PracticeAd");

    tapjoy.ShowOfferWall();
    game.tap("Offer_1/BTN_Try");
    game.shot("system_offers", 15);
    // The connection must outlast the time spent in the offers.
    EXPECT_TRUE(PacketManager::GetInst()->IsConnected());
    game.tap("BTN_CloseOffers");
    game.wait(0.2);

    // Three adverts were shown but only two rewards are claimed, one for each that was watched to
    // the end, in that order.
    EXPECT_THAT(controls.received<CS_REQ_ADVERTISEMENT_REWARD>(),
                ElementsAre(rewardOf(ADVERTISEMENT_CHANNEL::TAPJOY), rewardOf(ADVERTISEMENT_CHANNEL::UNITY_ADS)));
    // The visit to the offers leads to one request to use the points earned there.
    EXPECT_EQ(controls.received<CS_REQ_TAPJOY_USE_POINT>().size(), 1u);
}

}  // namespace
}  // namespace zelk::test
