/*
 * Plays the family window, the scouting offers and the buddy tab as a player would: a Journey runs
 * the game against a practice server, the tests tap nodes by name, and then compare the labels,
 * the client's managers, the requests sent and the server's own records. The helpers at the top
 * build on one another: the lobby with families switched on comes first, then the window, then the
 * ranking, and from there an application or a founding. Client state lives in singletons, so some
 * tests write to it directly where a case would be hard to reach by play. Some cases change the
 * practice server's records instead and restart the game, so that the client learns of the change
 * as it logs in. The cases that belong to Shots walk the same paths in the language of their
 * parameter and take pictures on the way.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/gfx/image.h"
#include "family/family_manager.h"
#include "family/panel_family_new.h"
#include "family/protocol/city_war_records.h"
#include "family/protocol/family_replies.h"
#include "family/protocol/family_requests.h"
#include "family/scout_manager.h"
#include "family/view/family_view_support.h"
#include "family/view/panel_family_chat.h"
#include "family/view/panel_family_create.h"
#include "family/view/panel_family_info.h"
#include "family/view/panel_family_management.h"
#include "family/view/panel_family_map.h"
#include "family/view/panel_family_search.h"
#include "family/view/panel_family_webview.h"
#include "foundation/enums/reward_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/shared_window.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/user_info_manager.h"
#include "games/baccarat/in_game_manager.h"
#include "harness/journey.h"
#include "harness/sent_requests.h"
#include "journeys/screen_boxes.h"
#include "journeys/shots.h"
#include "net/active_table.h"
#include "net/web/qv_download_texture.h"
#include "net/web/web_view_manager.h"
#include "platform/browser/browser.h"
#include "platform/gallery.h"
#include "platform/preferences.h"
#include "practice_server/family/family.h"
#include "practice_server/social/social.h"
#include "social/buddy_manager.h"
#include "social/panel_buddy.h"
#include "territory/view/panel_city_war.h"
#include "ui/drop_down.h"
#include "ui/input.h"
#include "ui/sprite.h"
#include "ui/text/markup.h"
#include "ui/text_list.h"
#include "ui/toggle.h"

namespace zelk::test {
namespace {

using Tab = Panel_Family_NEW::BUTTON_TAP_TYPE;

// Hands out the live manager by reference, so a test can read what the client knows and can also
// write to it, as the tests do with MyInfo_, ownFamily() and FamilyDataList_. Such a write changes
// the client alone; the practice server keeps its own view.
FamilyManager& family() {
    return FamilyManager::Instance();
}

// Looked up on each call instead of being kept in a test's variable, so the lambdas given to
// waitUntil need no capture for it, and a call made after game.restart() asks for the window
// afresh.
Panel_Family_NEW& window() {
    return sharedWindow<Panel_Family_NEW>();
}

// The id under which the client is logged in, which is also the key that the practice server's
// familyOf and member take. It is what ties the two sides together when a test compares them.
std::string me() {
    return UserInfoManager::Instance().UserID_;
}

// Families are on, and the help has been seen unless the test wants its first opening.
void reachLobbyWithFamilies(Journey& game, bool helpSeen = true) {
    // The server's switch is set before the lobby is reached, so the settings that the client is
    // given already say that families are on. The wait at the end is needed because the lobby can
    // stand before those settings have arrived.
    game.server().domain<practice::FamilyService>().open = true;
    game.reachLobby();
    // What counts is that the key exists, not its value: the test of the first opening looks at
    // has(), so a stored 0 is as good as any number. It must be stored before the window opens, or
    // the help page comes up over the tab that the test wants to tap.
    if (helpSeen) platform::preferences().setInt("FamilyHelpDone", 0);
    game.waitUntil([] { return family().IsUse(); }, "the family settings");
}

// The balance as the server holds it, which is the figure the tests trust when they ask whether
// something was paid once. It does not depend on any message having reached the client.
int64_t serverChips(Journey& game) {
    return game.server().session().account().chips;
}

// The chips that the lobby's top bar reads, under the window.
int64_t shownChips(Journey& game) {
    // Collects the digits and drops the separators, so a label of "1,250,000" gives 1250000. The
    // label has to show the number in full, since a shortened "1.2M" would come out as 12.
    std::string digits;
    // The cast to unsigned char is required: isdigit is undefined for negative values, and the
    // bytes of a non-ASCII character in the label can be negative as plain char.
    for (const char c : game.text("UserInfo_/Label_Money")) {
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    }
    // A label without a digit gives -1, so an empty top bar cannot be mistaken for a balance of
    // zero. It also keeps stoll from throwing on an empty string.
    return digits.empty() ? -1 : std::stoll(digits);
}

// Starts from the lobby, where the button is, and returns once the panel is found. It does not
// wait for the data of a tab; a test that needs the ranking calls waitForRanking next.
void openFamily(Journey& game) {
    game.tap("FamilyButton_");
    game.expect("Panel_Family_");
}

// One page of the ranking is ten families, the Count_ that the search tab asks for, so ten entries
// mean that the first reply is in. The cards are tapped after this, since a card without its
// family has nothing to choose.
void waitForRanking(Journey& game) {
    game.waitUntil([] { return window().search().rankList().size() >= 10; }, "the first ranking page");
}

// Taps the family of the ranking at that place, on its card of the top five.
void chooseCard(Journey& game, int card) {
    // Cards are counted from 0, so card 0 is the first family of the ranking. The wait accepts any
    // id above 0, so it tells that a family is chosen and not which one.
    game.tap("Card_" + std::to_string(card));
    game.waitUntil([] { return window().search().SelectFamilyID_ > 0; }, "the chosen family");
}

// Needs a family already chosen in the search tab. The first tap opens the question and the second
// one confirms it; the helper returns with the application pending, and the acceptance is left to
// the server and to the caller's own wait.
void apply(Journey& game) {
    game.tap("Button_SignUp_");
    game.tap("BTN_SignUp_Confirm");
    game.waitUntil([] { return family().MemberStatus() == FAMILY_MEMBER_STATUS::REQ_JOIN; }, "the application");
}

// Walks the three steps of a founding: the currency, left as it is preset, then the name and the
// greeting, then the confirmation. It works for a player without a family and ends with him as
// leader, known as ZELK in the code. A name longer than sixteen characters is cut on the way, so
// the family may be called something shorter than the argument.
void found(Journey& game, std::string_view name) {
    game.tap("Button_Family_Create_");
    game.tap("BTN_Ok_01");
    game.type("Input_FamilyName_", name);
    game.type("Input_Hello_Message_", "Every night at nine.");
    game.tap("BTN_Ok_02");
    game.tap("BTN_Ok_03");
    game.waitUntil([] { return family().MemberStatus() == FAMILY_MEMBER_STATUS::ZELK; }, "the new family");
}

// Joins the first family of the ranking, which then makes the player its vice leader, and opens the window again.
void joinAsViceLeader(Journey& game, int64_t budget = 0) {
    // The caller must be in the lobby with no family, as the window is opened here and an
    // application is made. On return the window is open again in a restarted game, so references
    // to panels taken before the call should not be used after it.
    openFamily(game);
    waitForRanking(game);
    chooseCard(game, 0);
    apply(game);
    // Nothing in the test brings the acceptance about: the practice server answers the application
    // after a while, which is why this wait is given more time than the others.
    game.waitUntil([] { return family().isMember(); }, "the acceptance", 20);
    practice::PracticeFamily& joined = *practice::familyOf(game.server(), me());
    // The place and the budget are written into the server's record, and no message tells the
    // client. The restart that follows makes the client fetch its membership anew, and the wait
    // for VICEZELK proves that it did. A budget of 0 leaves the family's own budget untouched.
    joined.member(me())->status = FAMILY_MEMBER_STATUS::VICEZELK;
    if (budget > 0) joined.budget = budget;
    game.restart();
    reachLobbyWithFamilies(game);
    game.waitUntil([] { return family().MemberStatus() == FAMILY_MEMBER_STATUS::VICEZELK; }, "the promotion");
    openFamily(game);
}

// The territory rows of the entry window that are on screen, with their toggles.
std::vector<Ref<FamilyMapSelectNation>> territoryRows(Journey& game) {
    // Places in the result count the active rows, so index 0 is the first row on screen and not
    // the first child of the list. Rows change as the list scrolls, so callers ask again after a
    // drag or a tap instead of keeping the vector.
    std::vector<Ref<FamilyMapSelectNation>> rows;
    for (const auto& row : game.expect("SelectList_").allInChildren<FamilyMapSelectNation>()) {
        if (row->node().activeInHierarchy()) rows.push_back(row);
    }
    return rows;
}

// The top family's offer, made so many seconds ago, in the buddy window's tab of offers.
const practice::PracticeFamily& showOfferMadeAgo(Journey& game, int32_t seconds) {
    // The offer is placed in the manager by hand, so the settings have to be in first; with the
    // feature still off there would be no list to show it in.
    game.waitUntil([] { return ScoutManager::Instance().IsUse_ == 1; }, "the scouting settings");
    const practice::PracticeFamily& top = practice::familyBook(game.server()).families.front();
    // The family is a real one from the server's book, so tapping the offer can fetch its details.
    // The sequence 77 is chosen by the test and comes back as the name of the row, padded to ten
    // digits: 0000000077.
    SCOUT_REQ_DATA offer{
        .ReqSeq_ = 77, .UserName_ = "Clover11", .FamilyID_ = top.id, .FamilyName_ = top.name, .PassedSec_ = seconds};
    // The list goes straight into the client without a message from the server. It is set before
    // the window opens, so the tab of offers finds it when it is tapped. The returned reference
    // points into the server's book and serves as long as that game lives.
    ScoutManager::Instance().Set_ScoutInfoList(std::span(&offer, 1), true);
    openFamily(game);
    game.tap("BTN_Tap_Buddy");
    game.tap("BTN_ScoutInfo");
    return top;
}

// The help page reads in the player's language.
TEST(FamilyWindowJourney, TheHelpReadsInKorean) {
    Journey game(JourneyOptions{.language = LANGUAGE_TYPE::KOREAN});
    reachLobbyWithFamilies(game, false);
    openFamily(game);
    std::string loaded;
    // The page loads in its own time after the window is up, so the test listens for the browser's
    // signal and waits until an address has come. Looking for words on the page before that could
    // fail on a slow load.
    platform::browser().finishedLoading.connect(game.server(), [&](const std::string& url) { loaded = url; });
    game.waitUntil([&] { return !loaded.empty(); }, "the help page");
    game.expect("가입하기");
    // The Korean word alone would also be found on a page that mixed both languages, so the
    // English one is checked to be absent.
    EXPECT_FALSE(game.sees("Joining"));
    game.shot("family_help");
}

TEST(FamilyWindowJourney, TheFirstOpeningSearchesWithTheHelpAndStoresThatItWasSeen) {
    Journey game;
    reachLobbyWithFamilies(game, false);
    // Shows that a new game starts without the key, which gives the check after the opening its
    // meaning: the opening itself stored it, before the help was closed.
    EXPECT_FALSE(platform::preferences().has("FamilyHelpDone"));
    openFamily(game);
    EXPECT_EQ(window().selectedTab(), static_cast<int>(Tab::SEARCH));
    EXPECT_TRUE(platform::preferences().has("FamilyHelpDone"));
    // On a phone the help opens in the game's own browser, on its first page.
    std::string loaded;
    platform::browser().finishedLoading.connect(game.server(), [&](const std::string& url) { loaded = url; });
    game.waitUntil([&] { return !loaded.empty(); }, "the help page");
    // Pages of the help are counted from 0, so the address ends in page=0 for the first one.
    EXPECT_THAT(loaded, testing::EndsWith("&page=0"));
    EXPECT_EQ(WebViewManager::Instance().IsWebViewShow_Family_, 1);
    // The back key closes the page with its panel, so no browser is left over the game.
    game.back();
    // The browser, the manager's flag and the panel are three separate states, and the back key
    // has to bring down each of them. A flag left at 1 would tell the rest of the game that a page
    // still covers it.
    EXPECT_FALSE(platform::browser().isOpen());
    EXPECT_EQ(WebViewManager::Instance().IsWebViewShow_Family_, 0);
    EXPECT_FALSE(isWindowOpen<Panel_Family_WebView>());
    // The search tab works beneath the help: its first request starts from rank 0, which asks for
    // the top of the table, with ten families to a page.
    const auto asked = game.sent<CS_FM_REQ_RANK>();
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front().Rank_, 0);
    EXPECT_EQ(asked.front().Count_, 10);
    // Without a family the strip is the buddy list, the search and the map.
    for (const Tab tab : {Tab::CHAT, Tab::INFO, Tab::MANAGEMENT, Tab::EXPLAIN})
        EXPECT_FALSE(window().tabButtonShown(tab));
    // The war's tab is left out of both lists here, since it depends on the war's switch and not
    // on having a family.
    for (const Tab tab : {Tab::BUDDY, Tab::SEARCH, Tab::MAP}) EXPECT_TRUE(window().tabButtonShown(tab));
}

TEST(FamilyWindowJourney, TheHelpPageIsWrittenInTheGamesLanguage) {
    const struct {
        LANGUAGE_TYPE language;
        std::string_view reads;
    } cases[] = {{LANGUAGE_TYPE::KOREAN, "가입 신청을 하세요"}, {LANGUAGE_TYPE::ENGLISH, "Once its Zelk accepts"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(toInt(each.language));
        // A new game for each language, because the language is chosen when the Journey is built
        // and the first opening, which loads the help, happens once per game.
        Journey game({.language = each.language});
        std::string page;
        // The hook sees the server's replies before they go out. Here it only copies the body and
        // changes nothing, so the test reads exactly what the browser is given. The path is
        // compared by its beginning because the request carries parameters after it.
        game.server().web().tamper = [&](const std::string& path, practice::WebReply& reply) {
            if (path.starts_with("/Family/Help.php")) page = reply.body;
        };
        reachLobbyWithFamilies(game, false);
        openFamily(game);
        game.waitUntil([&] { return !page.empty(); }, "the help page");
        EXPECT_THAT(page, testing::HasSubstr(each.reads));
    }
}

TEST(FamilyWindowJourney, TheWarTabShowsOnlyWhileTheWarIsOnAndLeavesTheRememberedTab) {
    Journey game;
    reachLobbyWithFamilies(game);
    // The switch arrives in a message of its own, apart from the family settings, so the strip
    // could still lack the war's tab if the window were opened without this wait.
    game.waitUntil([] { return family().SC_CW_RST_INFO_.OnOff_ == 1; }, "the war's switch");
    openFamily(game);
    // A player without a family sees the war's tab too; its map's way back shows the tab that was shown before.
    EXPECT_TRUE(window().tabButtonShown(Tab::CITIWAR));
    platform::preferences().setInt("CityWarTutorialDone", 0);
    game.tap("BTN_Tap_CityWar");
    game.waitUntil([] { return isWindowOpen<Panel_CityWar>(); }, "the war's map");
    game.tap("BTN_ReturnToFamily");
    game.waitUntil([] { return !isWindowOpen<Panel_CityWar>(); }, "the family window again");
    // The war's map is a window of its own and does not count as the tab to come back to. The
    // player was on the search before, so the search is selected again.
    EXPECT_EQ(window().selectedTab(), static_cast<int>(Tab::SEARCH));
    game.tap("BTN_Close");
    // The window is closed before the war ends and opened again afterwards, so the check is on the
    // strip as it is built at an opening. The wait in between makes sure that the client has
    // handled the message first.
    game.server().session().send(SC_CW_RST_INFO{.OnOff_ = 0});
    game.waitUntil([] { return family().SC_CW_RST_INFO_.OnOff_ == 0; }, "the war's end");
    openFamily(game);
    EXPECT_FALSE(window().tabButtonShown(Tab::CITIWAR));
}

TEST(FamilyWindowJourney, TheRankingAsksForTheNextPageOnceWhenItsLastRowIsDrawn) {
    Journey game;
    reachLobbyWithFamilies(game);
    openFamily(game);
    waitForRanking(game);
    // Remembering the count makes asked[before] the first request sent after the drag, however
    // many went before. With one request at the start, before is 1 and asked[1] is the new one;
    // the ASSERT_GT below keeps that index within the list.
    const size_t before = game.sent<CS_FM_REQ_RANK>().size();
    game.drag("UIScrollView_", {0, 1400}, 0.6);
    game.wait(2);
    const auto asked = game.sent<CS_FM_REQ_RANK>();
    ASSERT_GT(asked.size(), before);
    // The first page holds the places 1 to 10, so the next page has to begin at 11. A start of 10
    // would bring the last family twice, and a start of 12 would leave one out.
    EXPECT_EQ(asked[before].Rank_, 11);
    EXPECT_EQ(asked[before].Count_, 10);
    game.waitUntil([] { return window().search().rankList().size() > 10; }, "the second page");
}

TEST(FamilyWindowJourney, AnApplicationIsWithdrawnMadeAgainAndAcceptedIntoTheMemberTabs) {
    Journey game;
    reachLobbyWithFamilies(game);
    openFamily(game);
    waitForRanking(game);
    chooseCard(game, 0);
    apply(game);
    // The name is read while the application is pending, when the client already treats the chosen
    // family as its own. It is copied into a string because the withdrawal below takes that state
    // away.
    const std::string name = family().ownFamily().FamliyName_;
    EXPECT_EQ(game.text("Const_Label_SignUp_"), name + " " + tr("WORD_FAMILY_SIGN_UP_PROCESSING"));

    // Withdrawing asks first, with the name and the question on two lines.
    game.tap("Button_SignUp_");
    EXPECT_EQ(game.text("Panel_Popup_/Label_Message_"), name + "\n" + tr("WORD_FAMILY_SIGN_UP_CANCEL"));
    game.tap("Panel_Popup_/BTN_OK");
    // Withdrawing has to bring back the state from before the application, in the status and on
    // the button, or the second application could not be made from the same card.
    game.waitUntil([] { return family().MemberStatus() == FAMILY_MEMBER_STATUS::NONE; }, "the withdrawal");
    EXPECT_EQ(game.text("Const_Label_SignUp_"), tr("WORD_FAMILY_SIGN_UP"));

    chooseCard(game, 0);
    apply(game);
    game.waitUntil([] { return family().isMember(); }, "the acceptance", 20);
    // The welcome names the family.
    game.expect("Panel_Popup_/BTN_OK");
    // Looks for the name and the phrase apart, so the order and the words between them may differ
    // from one language to another.
    EXPECT_THAT(game.text("Panel_Popup_/Label_Message_"),
                testing::AllOf(testing::HasSubstr(name), testing::HasSubstr(tr("WORD_FAMILY_SIGNED_UP"))));
    game.tap("Panel_Popup_/BTN_OK");
    // Nobody taps the tab: being accepted moves the window from the search to the family's own
    // tab. The strip gains the chat, but an ordinary member gets no management.
    game.waitUntil([] { return window().selectedTab() == static_cast<int>(Tab::INFO); }, "the info tab");
    EXPECT_TRUE(window().tabButtonShown(Tab::CHAT));
    EXPECT_FALSE(window().tabButtonShown(Tab::MANAGEMENT));
    game.waitUntil([] { return !family().MemberList_.empty(); }, "the members");
    EXPECT_EQ(game.text("Panel_Family_Info_/Label_FamilyName_"), name);

    // Leaving asks first, and the window opens again as it opens for a player without a family.
    game.tap("Button_Secession_");
    EXPECT_EQ(game.text("Panel_Popup_/Label_Message_"), tr("WORD_FAMILY_LEAVE"));
    game.tap("Panel_Popup_/BTN_OK");
    game.waitUntil([] { return family().MemberStatus() == FAMILY_MEMBER_STATUS::NONE; }, "the departure");
    game.waitUntil([] { return window().selectedTab() == static_cast<int>(Tab::SEARCH); }, "the search");
    EXPECT_FALSE(window().tabButtonShown(Tab::INFO));
    // The client's status could change without the server having heard of it, so the departure is
    // also checked in the server's records.
    EXPECT_EQ(practice::familyOf(game.server(), me()), nullptr);
}

TEST(FamilyWindowJourney, ANameOfTwentyIsFoundedAsItsFirstSixteenAndThePlayerLeadsFromSlotOne) {
    Journey game;
    reachLobbyWithFamilies(game);
    const int64_t chips = serverChips(game);
    // The top bar and the server have to agree before the founding, or their agreement at the end
    // would say nothing about the price.
    ASSERT_EQ(shownChips(game), chips);
    openFamily(game);
    found(game, "ABCDEFGHIJKLMNOPQRST");
    const auto created = game.sent<CS_FM_REQ_CREATE>();
    ASSERT_EQ(created.size(), 1u);
    // The twenty letters run from A to T, and the sixteen that are sent run from A to P. The cut
    // is seen in the request itself, so it is made by the client before anything reaches the
    // server.
    EXPECT_EQ(std::string(created.back().FamliyName_), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(created.back().RewardType_, REWARD_TYPE::CHIP);
    // The price leaves the account once, and the top bar reads what the server holds.
    EXPECT_EQ(serverChips(game), chips - family().SC_FM_RST_IS_USE_.NeedGoods_[0].RewardValue_);
    // Slots count from 1, and the founder takes the first. Slot 0 is left for "nobody", which the
    // salary request relies on when it names no member.
    EXPECT_EQ(family().MyInfo_.MemberIndex_, 1);
    game.waitUntil([] { return window().selectedTab() == static_cast<int>(Tab::MANAGEMENT); }, "the management tab");
    EXPECT_EQ(game.text("Panel_Family_Management_/Label_FamilyName_"), "ABCDEFGHIJKLMNOP");
    const practice::PracticeFamily& founded = *practice::familyOf(game.server(), me());
    ASSERT_EQ(founded.members.size(), 1u);
    EXPECT_EQ(founded.members[0].slot, 1);
    EXPECT_EQ(founded.members[0].status, FAMILY_MEMBER_STATUS::ZELK);
    game.tap("BTN_Close");
    game.expectGone("Panel_Family_");
    // The top bar lies under the window, so the window is closed first. The label is waited for
    // instead of compared at once, since it may reach the new balance a little after the server.
    game.waitUntil([&] { return shownChips(game) == serverChips(game); }, "the price off the top bar", 5);
}

// Killed after the request went, or left without an answer: the price is paid at most once, and the next start
// shows what the server holds.
TEST(FamilyWindowJourney, AFoundingCutMidwayIsPaidAtMostOnce) {
    enum class Cut { KilledAfterTheRequest, NeverAnswered };
    for (const Cut cut : {Cut::KilledAfterTheRequest, Cut::NeverAnswered}) {
        SCOPED_TRACE(static_cast<int>(cut));
        Journey game;
        reachLobbyWithFamilies(game);
        const int64_t chips = serverChips(game);
        const int64_t price = family().SC_FM_RST_IS_USE_.NeedGoods_[0].RewardValue_;
        // A handler that does nothing takes the place of the practice server's own, so the request
        // arrives but no family is made, no chips are taken and no reply is sent. It has to be in
        // place before the last step is tapped.
        if (cut == Cut::NeverAnswered) game.server().on<CS_FM_REQ_CREATE>([](practice::Session&) {});
        openFamily(game);
        game.tap("Button_Family_Create_");
        game.tap("BTN_Ok_01");
        game.type("Input_FamilyName_", "Halfway");
        game.tap("BTN_Ok_02");
        game.tap("BTN_Ok_03");
        // Restarts directly after the last tap, with no wait for a reply, so the client has not
        // been told how its request ended. It must learn that from the server at the next login.
        game.restart();
        reachLobbyWithFamilies(game);
        // With the server at work the request counts even though the client is gone, so the family
        // exists and one price is missing. With the request swallowed neither is true. Two prices
        // taken, or a price taken with no family, fail in both cases.
        const bool founded = cut == Cut::KilledAfterTheRequest;
        game.waitUntil([&] { return family().isLeader() == founded; }, "the family as the server holds it");
        EXPECT_EQ(serverChips(game), founded ? chips - price : chips);
        EXPECT_EQ(shownChips(game), serverChips(game));
        EXPECT_EQ(practice::familyOf(game.server(), me()) != nullptr, founded);
    }
}

TEST(FamilyWindowJourney, TheCurrencyOfANewFamilyIsTheChipsWhoseToggleIsShownOn) {
    Journey game;
    reachLobbyWithFamilies(game);
    openFamily(game);
    game.tap("Button_Family_Create_");
    // Points are chosen and the founding is cancelled, so a choice that outlived the cancel would
    // show up at the second opening. The test then goes on without touching a toggle and compares
    // the currency sent with the toggle that was shown as on.
    game.tap("Toggle_ZelkPoint_");
    game.tap("BTN_Cancel_01");
    game.tap("Button_Family_Create_");
    EXPECT_TRUE(game.expect("Toggle_Chip_").getInChildren<ui::Toggle>()->isOn());
    game.tap("BTN_Ok_01");
    game.type("Input_FamilyName_", "Moonlight");
    game.tap("BTN_Ok_02");
    game.tap("BTN_Ok_03");
    game.waitUntil([&] { return !game.sent<CS_FM_REQ_CREATE>().empty(); }, "the request");
    EXPECT_EQ(game.sent<CS_FM_REQ_CREATE>().back().RewardType_, REWARD_TYPE::CHIP);
}

TEST(FamilyWindowJourney, TheBudgetBoundsTheSalaryOfThreeChosenMembers) {
    Journey game;
    reachLobbyWithFamilies(game);
    // A budget of 500 is chosen because it does not divide by three: 3 × 166 = 498 fits and 3 ×
    // 167 = 501 does not, so the two salaries stand right at the limit.
    joinAsViceLeader(game, 500);
    game.waitUntil([] { return family().MemberList_.size() >= 3; }, "the members");
    // Taken after joinAsViceLeader, which restarts the game; the panel belongs to the window of
    // the game that runs now.
    auto& management = *window().node().getInChildren<Panel_Family_Management>();
    const auto chooseThree = [&] {
        game.tap("Button_Salary_Member_");
        game.expect("BTN_All_Select");
        std::vector<Ref<FamilySalary_MemberItem>> rows;
        for (const auto& row : game.expect("SalaryMemberList_").allInChildren<FamilySalary_MemberItem>()) {
            if (row->node().activeInHierarchy()) rows.push_back(row);
        }
        // An ASSERT inside a lambda leaves the lambda and not the test, so the checks after each
        // call to chooseThree look at the result again. It also keeps the loop below from reaching
        // past the last row.
        ASSERT_GE(rows.size(), 3u);
        for (int i = 0; i < 3; ++i) game.tap(*rows[i]->node().find("BTN_Select"));
    };
    chooseThree();
    // The array is absent while nobody is chosen, so it is tested before its size is read. Absent
    // is also what the test expects after the choice is closed.
    ASSERT_TRUE(management.salaryMembers().GetSelectMember_Array());
    EXPECT_EQ(management.salaryMembers().GetSelectMember_Array()->size(), 3u);
    // Closing the choice forgets it, and the three are chosen again.
    game.tap("BTN_Salary_Member_Close");
    EXPECT_FALSE(management.salaryMembers().GetSelectMember_Array());
    chooseThree();
    game.type("Input_Salary_", "167");
    game.tap("BTN_Salary_Confirm");
    game.expect("Panel_Popup_/BTN_OK");
    EXPECT_EQ(game.text("Panel_Popup_/Label_Message_"), tr("WORD_BUDGET_LOW"));
    game.tap("Panel_Popup_/BTN_OK");
    // The limit is the salary times the number of members: 167 alone would fit into 500 easily.
    // The client refuses by itself, so no request may have gone out.
    EXPECT_TRUE(game.sent<CS_FM_ZELK_GIVE_SALARY_NEW>().empty());
    // Typing replaces what the input holds, so the 167 from before becomes 166 and not 167166.
    game.type("Input_Salary_", "166");
    game.tap("BTN_Salary_Confirm");
    game.waitUntil([&] { return !game.sent<CS_FM_ZELK_GIVE_SALARY_NEW>().empty(); }, "the salary");
    const auto paid = game.sent<CS_FM_ZELK_GIVE_SALARY_NEW>().back();
    EXPECT_EQ(paid.SalaryValue_, 166);
    // Three slots are named, so the count is 3. A count of 0 has another meaning, a salary for
    // everybody, as the test of an officer's greeting and salary shows.
    EXPECT_EQ(paid.MemberCount_, 3);
    // What is left of the budget is what the card reads.
    EXPECT_EQ(practice::familyOf(game.server(), me())->budget, 500 - 3 * 166);
    game.waitUntil([&] { return game.text("Panel_Family_Management_/Label_Buget_") == "2"; }, "the budget left");
    game.expect(tr("WORD_FAMILY_FUNDING_COMPLETED"));
}

TEST(FamilyWindowJourney, AChatLineGoesAsItsFirstFortyNineAndASecondWithinTwoSecondsWaitsInTheInput) {
    Journey game;
    reachLobbyWithFamilies(game);
    openFamily(game);
    found(game, "Chatters");
    game.tap("BTN_Tap_Chat");
    game.expect("Input_Chat_");
    // Sixty characters are more than a line may hold, so the request shows where the cut is made:
    // 49 are sent and 11 are dropped.
    const std::string sixty(60, 'a');
    game.type("Input_Chat_", sixty);
    game.tap("BTN_SendChat");
    // Typed and sent straight after the first line, so it falls within the two seconds. The text
    // has to stay in the input, since a refused line that was cleared would be lost to the player.
    game.type("Input_Chat_", "again");
    game.tap("BTN_SendChat");
    EXPECT_EQ(game.text("Input_Chat_"), "again");
    const auto lines = game.sent<CS_FM_REQ_CHAT>();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(std::string(lines.back().Chat_[0].ChatData_), std::string(49, 'a'));
    game.waitUntil([] { return !window().chat().lines().empty(); }, "the echo");
    // The echo stands on the player's side, whole.
    EXPECT_EQ(game.text("ChatList_/UILabel_Chat_Mine_"), std::string(49, 'a'));
    // Once the two seconds are over the button is tapped again without typing, so the line that
    // goes out is the one that was kept in the input.
    game.wait(2);
    game.tap("BTN_SendChat");
    game.waitUntil([&] { return game.sent<CS_FM_REQ_CHAT>().size() == 2; }, "the second line, later");
    EXPECT_EQ(std::string(game.sent<CS_FM_REQ_CHAT>().back().Chat_[0].ChatData_), "again");
}

TEST(FamilyWindowJourney, AViceLeaderEntersThreeTerritoriesAndTheFourthChosenDropsTheFirst) {
    Journey game;
    reachLobbyWithFamilies(game);
    joinAsViceLeader(game);
    game.tap("BTN_Tap_Map");
    game.waitUntil([] { return family().SC_FM_RST_BATTLE_INFO_.BattleStatus_ == FAMILY_BATTLE_STATUS::FBS_READY; },
                   "the entries");
    game.expect("BTN_MapSelect_");
    EXPECT_EQ(game.text("Label_Time_"), "2h 5m");
    game.tap("BTN_MapSelect_");
    game.expect("Submit_0");
    std::vector<uint8_t> ticked;
    // The rows are asked for again in each pass, as a tap can change the list. The territory types
    // are noted in the order of the ticks, which is the order that the list of choices keeps.
    for (int i = 0; i < 4; ++i) {
        const Ref<FamilyMapSelectNation> row = territoryRows(game)[i];
        ticked.push_back(row->TerritoryType_);
        game.tap(*row->node().find("Toggle_Select_"));
    }
    auto& map = *window().node().getInChildren<Panel_Family_Map>();
    // With the rows ticked as 0, 1, 2, 3 the list holds 1, 2, 3: it has room for three, and the
    // oldest gives way to the newest. Comparing whole vectors checks the order as well as the
    // contents.
    EXPECT_EQ(map.select().list().chosen(), std::vector<uint8_t>(ticked.begin() + 1, ticked.end()));
    EXPECT_FALSE(territoryRows(game)[0]->bSelect_);
    // Ticking a chosen row again, after its row scrolled away and back, keeps one entry of it, still ticked.
    game.drag("SelectList_", {0, 600}, 0.5);
    game.drag("SelectList_", {0, -900}, 0.5);
    game.wait(1);
    for (const auto& row : territoryRows(game)) {
        // Each visible row is compared with the list of choices, so a row that scrolled back with
        // a stale tick, or without its own, is found. The list is what will be sent; the tick is
        // just its picture.
        const bool chosen = std::ranges::count(map.select().list().chosen(), row->TerritoryType_) > 0;
        EXPECT_EQ(row->bSelect_, chosen) << int(row->TerritoryType_);
    }
    // Calls the list directly with a territory that is already chosen. It must neither be added a
    // second time nor push out another choice, so the size stays at 3.
    map.select().list().OnSelect(ticked[3], true);
    EXPECT_EQ(map.select().list().chosen().size(), 3u);

    game.tap("BTN_Submit");
    game.waitUntil([&] { return !game.sent<CS_FM_TERRITORY_RESERVATION>().empty(); }, "the entry");
    const auto entered = game.sent<CS_FM_TERRITORY_RESERVATION>().back().TerritoryType_;
    // The request carries the choices in the same order and with the same length, three entries,
    // and so no filler for a place left empty.
    EXPECT_EQ(std::vector<uint8_t>(entered.begin(), entered.end()), map.select().list().chosen());
    game.waitUntil([] { return family().isTerritoryType(); }, "the reservation");
    game.tap("Panel_Popup_/BTN_OK");
    // The two buttons stand for the two states of the window: Submit_0 while nothing is entered,
    // Submit_1 while an entry is held. One has to go as the other comes, and the cancellation
    // turns them back.
    game.expect("Submit_1");
    EXPECT_FALSE(game.sees("Submit_0"));
    game.tap("BTN_SubmitCancel");
    // Cancelling shows two popups in a row: this one is the question, and the one after the wait
    // tells that the cancellation is done. The second has to be closed before the window beneath
    // can be seen as it was.
    game.tap("Panel_Popup_/BTN_OK");
    game.waitUntil([] { return !family().isTerritoryType(); }, "the cancellation");
    game.tap("Panel_Popup_/BTN_OK");
    game.expect("Submit_0");
}

// The battle's phase decides what the map offers: entries while they are open, the entrants while the battle waits.
TEST(FamilyWindowJourney, TheMapFollowsTheBattlesPhasesAndListsATerritorysEntrantsByRank) {
    using Battle = FAMILY_BATTLE_STATUS;
    Journey game;
    reachLobbyWithFamilies(game);
    joinAsViceLeader(game);
    game.tap("BTN_Tap_Map");
    game.waitUntil([] { return family().SC_FM_RST_BATTLE_INFO_.BattleStatus_ == Battle::FBS_READY; }, "the entries");
    auto& map = *window().node().getInChildren<Panel_Family_Map>();
    // The countdown is back as soon as the tab is, not a second later.
    game.tap("BTN_Tap_Info");
    game.tap("BTN_Tap_Map");
    EXPECT_EQ(game.text("Label_Time_"), "2h 5m");
    // A No. 2 is an officer, but enters no territories.
    const auto reopenAs = [&](FAMILY_MEMBER_STATUS status) {
        // Changes the player's place in the client alone. The map reads it when its tab is shown,
        // hence the way over the info tab and back, and the short wait lets the tab settle.
        family().MyInfo_.MemberStatus_ = static_cast<int32_t>(status);
        game.tap("BTN_Tap_Info");
        game.tap("BTN_Tap_Map");
        game.wait(0.2);
    };
    reopenAs(FAMILY_MEMBER_STATUS::NO_2);
    EXPECT_FALSE(game.sees("BTN_MapSelect_"));
    // Puts the real place back, as the rest of the test needs the entry button that a No. 2 does
    // not get.
    reopenAs(FAMILY_MEMBER_STATUS::VICEZELK);
    EXPECT_TRUE(game.sees("BTN_MapSelect_"));
    // Checks the text and closes the popup too, so the next step does not find its button covered.
    const auto popupSays = [&](const std::string& text) {
        game.expect("Panel_Popup_/BTN_OK");
        EXPECT_EQ(game.text("Panel_Popup_/Label_Message_"), text);
        game.tap("Panel_Popup_/BTN_OK");
    };

    // One member short: no entry window, and the popup names the least.
    FAMILY_DATA& own = family().ownFamily();
    const int32_t members = own.MemberCount_;
    const int32_t least = family().MinTReserveMemberCount();
    // One below the least is the nearest number that has to be refused. own is a reference into
    // the client's data, so the real count is put back after the check; otherwise the window would
    // stay closed to the steps that follow.
    own.MemberCount_ = least - 1;
    game.tap("BTN_MapSelect_");
    popupSays(tr("WORD_INSUFFICIENT_FAMILY_MEMBER", least));
    EXPECT_FALSE(map.select().node().activeSelf());
    own.MemberCount_ = members;

    // Two choices are no entry; the list offers the first class first and the third last.
    game.tap("BTN_MapSelect_");
    game.expect("Submit_0");
    for (int i = 0; i < 2; ++i) game.tap(*territoryRows(game)[i]->node().find("Toggle_Select_"));
    game.tap("BTN_Submit");
    popupSays(tr("WORD_CHOOSE_3_TERRITORES"));
    EXPECT_TRUE(game.sent<CS_FM_TERRITORY_RESERVATION>().empty());
    // Translates the list's order into classes, for example 1, 1, 2, 3. Being sorted means that no
    // territory of a lower class stands after one of a higher class, and the 18 entries are kept
    // to count the classes again further down.
    std::vector<uint8_t> grades;
    for (const uint8_t type : map.select().list().ItemList_) grades.push_back(family().GetTerritoryGrade(type));
    EXPECT_EQ(grades.size(), 18u);
    EXPECT_TRUE(std::ranges::is_sorted(grades));
    EXPECT_EQ(grades.back(), 3);
    game.tap("FamilyMapSelect_/BTN_Clear");
    EXPECT_TRUE(map.select().list().chosen().empty());
    EXPECT_EQ(game.text("Label_Nation_0"), "");

    // The list by class takes the window's place, each class under its own caption.
    game.tap("BTN_FamilyMapListShow");
    EXPECT_FALSE(map.select().node().activeSelf());
    for (int g = 0; g < 3; ++g) {
        int rows = 0;
        // Roots are counted from 0 and classes from 1, so Root_0 holds class 1. Inactive children
        // are passed over, since they are not on screen and may carry a name that says nothing
        // about a territory.
        for (const auto& row : game.expect("Root_" + std::to_string(g)).childRefs()) {
            if (!row->activeSelf()) continue;
            ++rows;
            // The number of the territory is the row's name without its first three characters, so
            // a name that ends in 12 after them is territory 12. A name without a number there
            // would make stoi throw.
            EXPECT_EQ(family().GetTerritoryGrade(static_cast<uint8_t>(std::stoi(row->name().substr(3)))), g + 1)
                << row->name();
        }
        // The check in the loop proves that no row stands under a wrong caption; this one proves
        // that none is missing, as each class must show as many rows as the entry list had.
        EXPECT_EQ(rows, std::ranges::count(grades, g + 1)) << "class " << g + 1;
    }
    game.tap("BTN_ListClose");
    game.tap("BTN_MapSelect_");
    game.expect("Submit_0");

    // While the battle waits the window stays, the entry button goes, and a territory lists who entered by rank.
    const auto turnTo = [&](Battle status) {
        // Copies the current information and changes the phase alone, so the times in it stay as
        // they were. It goes through the session as a message, which makes the client run its
        // usual handling. The extra 1.1 seconds leave room for whatever is refreshed once a
        // second.
        SC_FM_RST_BATTLE_INFO info = family().SC_FM_RST_BATTLE_INFO_;
        info.BattleStatus_ = status;
        game.server().session().send(info);
        game.waitUntil([&] { return family().SC_FM_RST_BATTLE_INFO_.BattleStatus_ == status; }, "the phase");
        game.wait(1.1);
    };
    turnTo(Battle::FBS_WATING);
    EXPECT_FALSE(game.sees("BTN_MapSelect_"));
    EXPECT_TRUE(map.select().node().activeSelf());
    // Starts from an empty list, so the three families sent below are the whole content and the
    // count on the map can be exactly 3.
    family().Territory_Reservation_Family_List_.clear();
    SC_FM_RST_TERRITORY_RESERVATION_FAMILY_INFO page{.Count_ = 3};
    page.Family_[0] = {.TerritoryType_ = 2, .PrevRank_ = 5, .FamilyName_ = "Beta", .FamilyID_ = 901};
    // The name begins with what would be a colour tag in a label. It has to be shown as the player
    // wrote it, so the expected line is the escaped text and not a red "Alpha".
    page.Family_[1] = {.TerritoryType_ = 2, .PrevRank_ = 2, .FamilyName_ = "[ff0000]Alpha", .FamilyID_ = 902};
    page.Family_[2] = {.TerritoryType_ = 2, .PrevRank_ = 9, .FamilyName_ = "Gamma", .FamilyID_ = 903};
    game.server().session().send(page);
    // The entrants come in pages, and this message tells that the last one has been sent. It has
    // to follow the page, or the list would be closed while still empty.
    game.server().session().send(SC_RST_TERRITORY_RESERVATION_FAMILY_LIST_FINISH{});
    game.waitUntil([] { return family().Territory_Reservation_Family_List_.contains(2); }, "the entrants");
    game.wait(0.2);
    // Nodes on the map count from 0 and territory types from 1, so territory 2 is found at
    // Nation_1.
    EXPECT_EQ(game.text("Nation_1/Label_Count_"), "3");
    game.tap("Nation_1/BTN_Info");
    game.expect("Info_");
    const auto& lines = window().node().getInChildren<FamilyMapView>()->node().find("UITextList_")->get<ui::TextList>();
    // The families were sent with the ranks 5, 2 and 9 and have to be listed as 2, 5, 9, so the
    // second one sent comes first. A list kept in the order of arrival would fail here.
    EXPECT_EQ(std::vector<std::string>(lines->paragraphs().begin(), lines->paragraphs().end()),
              (std::vector<std::string>{ui::escapeMarkup("[ff0000]Alpha"), "Beta", "Gamma"}));
    game.tap("BTN_InfoClose");

    // Once it runs the window closes, the entrants are gone and the countdown is to its end.
    turnTo(Battle::FBS_RUNNING);
    EXPECT_FALSE(map.select().node().activeSelf());
    // The label read "2h 5m" while entries were open. The phase decides which end it counts to, so
    // the same information gives another time once the battle runs.
    EXPECT_EQ(game.text("Label_Time_"), "3h 35m");
    game.tap("Nation_1/BTN_Info");
    game.wait(0.2);
    EXPECT_FALSE(game.sees("Info_"));
    turnTo(Battle::FBS_FINISH);
    EXPECT_FALSE(game.sees("Label_Time_"));

    // Zoomed out and back, the map and its icon are as they were.
    const Node& zoomed = game.expect("ZoomView_");
    const auto icon = [&] { return game.expect("Sprite_MapViewZoom_").get<ui::Sprite>()->sprite(); };
    game.tap("BTN_FamilyMapViewZoom");
    game.wait(0.5);
    EXPECT_FLOAT_EQ(zoomed.scale().x, Panel_Family_Map::kZoomedOut);
    EXPECT_EQ(icon(), "family/Icon_Zoom_Out");
    game.tap("BTN_FamilyMapViewZoom");
    game.wait(0.5);
    EXPECT_FLOAT_EQ(zoomed.scale().x, 1);
    EXPECT_EQ(icon(), "family/Icon_Zoom_In");
}

TEST(FamilyWindowJourney, TheLeaderAcceptsPromotesAndExpelsAfterTwoQuestions) {
    Journey game;
    reachLobbyWithFamilies(game);
    openFamily(game);
    found(game, "Open Doors");
    // Applicants come to a new family from the practice server after a while, without anything
    // being asked for.
    game.waitUntil([] { return !family().ApplicantDataList_.empty(); }, "an applicant", 20);
    game.expect("Panel_Family_Management_/Sprite_ApplicantCount_");
    game.tap("BTN_Applicant_Tap");
    // The applicant's name opens his profile.
    const auto& [applicantSlot, applicantData] = *family().ApplicantDataList_.begin();
    const std::string applicant = applicantData.UserName_;
    game.tap("UIGrid_Applicant_/" + family_view::rowName(applicantSlot) + "/BTN_Info");
    game.waitUntil([&] { return game.sees("Panel_UserInfoManager_/Label_UserName_"); }, "the applicant's profile");
    EXPECT_EQ(game.text("Panel_UserInfoManager_/Label_UserName_"), applicant);
    game.tap("Panel_UserInfoManager_/BTN_Exit");
    game.tap("BTN_Allow");
    game.waitUntil([] { return family().MemberList_.size() == 2; }, "the new member");
    // The other is turned away, and with nobody waiting the badges go.
    game.waitUntil([] { return family().ApplicantDataList_.size() == 1; }, "one applicant left");
    game.tap("BTN_Deny");
    game.waitUntil([] { return family().ApplicantDataList_.empty(); }, "nobody waiting");
    // The same mark stands in two places, inside the management panel and on its tab in the strip,
    // and both have to go when the last applicant does.
    game.expectGone("Panel_Family_Management_/Sprite_ApplicantCount_");
    game.expectGone("BTN_Tap_Management/Sprite_ApplicantCount_");
    EXPECT_EQ(family().MemberList_.size(), 2u);
    game.tap("BTN_Tap_Info");
    auto& info = *window().node().getInChildren<Panel_Family_Info>();
    game.waitUntil([&] { return info.rows().size() == 2; }, "two rows");
    // Finds the row that is not the player's own, which names one person as long as the family has
    // two members. It is called again each time, because a new order can move him to another row.
    // With no such row it returns an empty Ref.
    const auto newcomer = [&] {
        for (const auto& row : info.rows()) {
            if (row->MemberIndex_ != family().MyInfo_.MemberIndex_) return row;
        }
        return Ref<FamilyMemberItem>{};
    };
    // Ties in donation put the leader first.
    EXPECT_EQ(newcomer()->Rank_, 2);
    // The slot stays with the member while his place in the list changes, so it is what the later
    // messages and checks use to name him.
    const uint8_t slot = newcomer()->MemberIndex_;
    // A member's row opens his profile.
    game.tap(*newcomer()->node().find("BTN_Select"));
    game.waitUntil([&] { return game.sees("Panel_UserInfoManager_/Label_UserName_"); }, "the member's profile");
    EXPECT_EQ(game.text("Panel_UserInfoManager_/Label_UserName_"),
              std::string(family().Get_MemberData(slot)->UserName_));
    game.tap("Panel_UserInfoManager_/BTN_Exit");
    const auto choose = [&](const char* key) {
        const Ref<ui::DropDown> list = newcomer()->node().getInChildren<ui::DropDown>();
        game.tap(list->node());
        const auto& options = list->options();
        // The option is found by its translated text and then tapped by its place: the third text
        // found gives Option_2. This way the test does not depend on which positions the list
        // offers or in what order.
        const auto at = std::ranges::find(options, tr(key));
        ASSERT_NE(at, options.end()) << key;
        game.tap("Option_" + std::to_string(at - options.begin()));
    };
    choose("WORD_VICE_ZELK");
    game.tap("Panel_Popup_/BTN_OK");
    game.waitUntil([&] { return family().Get_MemberData(slot)->Status_ == FAMILY_MEMBER_STATUS::VICEZELK; },
                   "the promotion");
    ASSERT_FALSE(game.sent<CS_FM_ZELK_PROMOTE_DEMOTE>().empty());
    EXPECT_EQ(game.sent<CS_FM_ZELK_PROMOTE_DEMOTE>().back().MemberPosition_, FAMILY_MEMBER_STATUS::VICEZELK);

    // A larger donation puts the newcomer above the leader, and the budget follows on the card.
    SC_FM_RST_CHANGED_DONATED donated{.Budget_ = 2'500, .Donated_ = 2'500};
    // The donations are indexed by slot, and the other entries stay at 0. So the newcomer has
    // 2,500 against the leader's 0, and the places are exchanged.
    donated.Member_Donated_[slot] = 2'500;
    game.server().session().send(donated);
    // Rows are named by place, and the grid stands them in the order of their names.
    game.waitUntil([&] { return newcomer()->Rank_ == 1; }, "the new order");
    // The names fall as the places rise: place 1 is 0999999 and place 2 is 0999998, as if the
    // place were taken from a million. The larger name stands higher, so its row must have the
    // greater y.
    EXPECT_EQ(newcomer()->node().name(), "0999999");
    EXPECT_GT(newcomer()->node().worldPosition().y,
              game.expect("Panel_Family_Info_/UIGrid_Member_/0999998").worldPosition().y);
    EXPECT_EQ(game.text("Panel_Family_Info_/Label_Buget_"), "2,500");

    // Expelling asks twice; a cancel at the second sends nothing.
    choose("WORD_EXPEL");
    game.tap("Panel_Popup_/BTN_OK");
    game.tap("Panel_Popup_/BTN_Cancel");
    // A request that should not go out cannot be waited for, so the test gives it a second to
    // appear and then finds none. The member is still there, and the second attempt confirms both
    // questions.
    game.wait(1);
    EXPECT_TRUE(game.sent<CS_FM_ZELK_OUT>().empty());
    choose("WORD_EXPEL");
    game.tap("Panel_Popup_/BTN_OK");
    game.tap("Panel_Popup_/BTN_OK");
    game.waitUntil([] { return family().MemberList_.size() == 1; }, "the expulsion");
    EXPECT_EQ(game.sent<CS_FM_ZELK_OUT>().back().MemberIndex_, slot);
    game.waitUntil([&] { return info.rows().size() == 1; }, "one row");
}

TEST(FamilyWindowJourney, TheDailyBonusIsTakenOnceAndTheButtonSaysSo) {
    Journey game;
    reachLobbyWithFamilies(game);
    openFamily(game);
    found(game, "Bonus Hunters");
    game.tap("BTN_Tap_Info");
    game.tap("Button_Today_Bonus_");
    game.waitUntil([] { return family().MyInfo_.TodayBonus_ == 1; }, "the bonus");
    // The popup may or may not stand in the way here, so it is closed if it is there and the test
    // goes on if it is not.
    game.tapIfFree("Panel_Popup_/BTN_OK");
    EXPECT_EQ(game.text("Const_Label_Today_Bonus_"), tr("WORD_I_GOT_FAMILY_BONUS"));
    game.waitUntil([&] { return shownChips(game) == serverChips(game); }, "the bonus on the top bar", 5);
    // The count from before the second tap is compared with the one after it. That it stays the
    // same shows that the client refuses from what it knows, without asking the server again.
    const size_t asked = game.sent<CS_FM_REQ_TODAY_BONUS>().size();
    game.tap("Button_Today_Bonus_");
    game.expect("Panel_Popup_/BTN_OK");
    EXPECT_EQ(game.text("Panel_Popup_/Label_Message_"), tr("FAMILY_BONUS_RECEIVED_TODAY"));
    EXPECT_EQ(game.sent<CS_FM_REQ_TODAY_BONUS>().size(), asked);
}

// Killed the moment the bonus was asked for: it is paid once, the top bar reads it, and the button says it was taken.
TEST(FamilyWindowJourney, ADailyBonusCutMidwayIsPaidOnce) {
    Journey game;
    reachLobbyWithFamilies(game);
    openFamily(game);
    found(game, "Cut Short");
    game.tapIfFree("Panel_Popup_/BTN_OK");
    // Read after the founding, so the price of the family is already gone and the difference taken
    // later is the bonus alone.
    const int64_t chips = serverChips(game);
    game.tap("BTN_Tap_Info");
    game.tap("Button_Today_Bonus_");
    // No wait stands between the tap and the restart, so the client is stopped before it can rely
    // on an answer. TodayBonus_ is 1 afterwards because the server says so at the login.
    game.restart();
    reachLobbyWithFamilies(game);
    game.waitUntil([] { return family().isLeader(); }, "the family");
    EXPECT_EQ(family().MyInfo_.TodayBonus_, 1);
    // The size of the bonus is measured and not assumed. After a second tap the difference has to
    // be the same amount; paid twice, it would have doubled.
    const int64_t paid = serverChips(game) - chips;
    EXPECT_GT(paid, 0);
    EXPECT_EQ(shownChips(game), serverChips(game));
    openFamily(game);
    game.tap("BTN_Tap_Info");
    EXPECT_EQ(game.text("Const_Label_Today_Bonus_"), tr("WORD_I_GOT_FAMILY_BONUS"));
    game.tap("Button_Today_Bonus_");
    game.expect("Panel_Popup_/BTN_OK");
    game.wait(1);
    EXPECT_EQ(serverChips(game) - chips, paid);
}

// Reads the text that the input holds, not a label near it, so an input that was emptied gives an
// empty string.
std::string typed(Journey& game, std::string_view input) {
    return game.expect(input).getInChildren<ui::Input>()->text();
}

// A text that is a blocked word, refused aloud, and its input emptied.
void refuseTheBlockedWord(Journey& game, std::string_view input, std::string_view button) {
    // The same steps serve a family's name and an officer's greeting, so the input and the button
    // are passed in. The popup is closed before the input is read, which leaves the panel free for
    // the caller's next step.
    game.type(input, "시발");
    game.tap(button);
    game.expect("Panel_Popup_/BTN_OK");
    EXPECT_EQ(game.text("Panel_Popup_/Label_Message_"), tr("NOT_ALLOWED_CHARACTER"));
    game.tap("Panel_Popup_/BTN_OK");
    EXPECT_EQ(typed(game, input), "");
}

// The leader picks a picture from the gallery; once it is uploaded the server is told, and the card shows the mark
// that the web server now holds, in the management tab and in the info tab.
TEST(FamilyWindowJourney, ALeadersPictureBecomesTheFamilysMark) {
    Journey game;
    reachLobbyWithFamilies(game);
    engine::Image picture(64, 64);
    // Four bytes make a pixel, and the second one of each is set to 200 while the others are 255.
    // That gives an opaque pale pink of (255, 200, 255, 255), so the picture is neither blank nor
    // transparent.
    for (size_t byte = 0; byte < picture.rgba.size(); ++byte) picture.rgba[byte] = byte % 4 == 1 ? 200 : 255;
    platform::gallery().save("mark.png", picture);
    openFamily(game);
    found(game, "Marked Ones");
    game.tap("BTN_FamilyMark");
    // This question does not come up in every run of the steps, so it is answered when it is seen
    // and passed over when it is not.
    if (game.sees("BTN_Yes")) game.tap("BTN_Yes");
    game.expect(tr("WORD_FAMILY_MARK_UPLOAD"));
    game.tap("Panel_Popup_/BTN_OK");
    if (game.sees("BTN_Yes")) game.tap("BTN_Yes");
    game.expect(tr("WILL_UPLOAD_PHOTO"));
    game.tap("Panel_Popup_/BTN_OK");
    // The picture saved at the start is the one expected in the gallery's first place, and tiles
    // are counted from 0.
    game.tap("Tile_0");
    game.tap("BTN_UsePicture");
    game.waitUntil([&] { return !game.sent<CS_FM_ZELK_UPLOAD_MARK>().empty(); }, "the mark's notice");
    EXPECT_EQ(practice::familyOf(game.server(), me())->mark, 1);
    const auto markShown = [&](std::string_view tab) {
        // Four things make a mark count as shown: the node has its component, it is visible, its
        // picture has been loaded, and the sprite that stands in for a missing mark is gone. The
        // order matters, since an empty Ref must stop the expression before it is used.
        const Ref<QvDownLoadTexture> mark =
            game.expect(std::string(tab) + "/QvDownLoadTexture_Family_Mark_").get<QvDownLoadTexture>();
        return mark && mark->node().activeInHierarchy() && static_cast<bool>(mark->texture()) &&
               !game.sees(std::string(tab) + "/Sprite_FamilyMark");
    };
    game.waitUntil([&] { return markShown("Panel_Family_Management_"); }, "the mark in the management tab");
    game.tap("BTN_Tap_Info");
    game.waitUntil([&] { return markShown("Panel_Family_Info_"); }, "the mark in the info tab");
}

// A family that the table does not hold shows its name alone in the own row; once the leader disbands it, the row
// says that he has no family.
TEST(FamilyWindowJourney, TheOwnRowSaysNoFamilyAfterARowThatHidItsAmount) {
    Journey game;
    reachLobbyWithFamilies(game);
    openFamily(game);
    found(game, "Far Below");
    game.waitUntil([] { return !family().MemberList_.empty(); }, "the members");
    // Gives late replies time to arrive. One that came after the erase below would put the family
    // back into the client's table and spoil the case.
    game.wait(1);
    // Beyond the first page of the ranking, as a family is whose place the table never reached.
    family().FamilyDataList_.erase("Far Below");
    game.tap("BTN_Tap_Search");
    waitForRanking(game);
    // Makes sure that the page fetched again did not bring the family back. If it had, the row
    // would show an amount and the test would not reach the case it is about.
    ASSERT_FALSE(family().Get_FamilyData(std::string_view("Far Below")));
    EXPECT_EQ(game.text("My_FamilyRankItem_/Label_Name_"), "Far Below");
    EXPECT_FALSE(game.sees("My_FamilyRankItem_/Label_Donated_"));
    game.tap("BTN_Tap_Management");
    game.tap("Button_FamilyDelete_");
    game.tap("Panel_Popup_/BTN_OK");
    game.waitUntil([] { return family().MemberStatus() == FAMILY_MEMBER_STATUS::NONE; }, "the family disbanded");
    game.tapIfFree("Panel_Popup_/BTN_OK");
    game.waitUntil([] { return window().selectedTab() == static_cast<int>(Tab::SEARCH); }, "the search");
    // This row had hidden the label while it stood for a family without an amount. The same label
    // now carries the sentence about having no family, so it has to be switched on again and not
    // just given a new text.
    game.expect("My_FamilyRankItem_/Label_Donated_");
    EXPECT_EQ(game.text("My_FamilyRankItem_/Label_Donated_"), tr("WORD_FAMILY_NON_SIGN_UP"));
}

// A name of one character leaves the founding at its second step without a word; a blocked name empties only the
// name; two characters are enough.
TEST(FamilyWindowJourney, AFamilysNameIsCheckedAtTheSecondStep) {
    Journey game;
    reachLobbyWithFamilies(game);
    openFamily(game);
    game.tap("Button_Family_Create_");
    game.tap("BTN_Ok_01");
    // The panel is kept by reference so that its step can be read. The popup alone would not tell
    // whether the founding stayed on the second step or moved on.
    auto& create = *window().node().getInChildren<Panel_Family_Create>();
    game.type("Input_FamilyName_", "M");
    game.type("Input_Hello_Message_", "Hello");
    game.tap("BTN_Ok_02");
    game.wait(1);
    // One character is too short, and the panel simply stays. The wait before this gives a popup
    // or a change of step the time to happen if it wrongly would.
    EXPECT_EQ(create.step(), 2);
    EXPECT_FALSE(game.sees("Panel_Popup_/BTN_OK"));
    refuseTheBlockedWord(game, "Panel_Family_Create_/Input_FamilyName_", "BTN_Ok_02");
    // The greeting was typed before the blocked name was refused, and it must still be there, so
    // the player has just the name to type again.
    EXPECT_EQ(typed(game, "Input_Hello_Message_"), "Hello");
    EXPECT_EQ(create.step(), 2);
    game.type("Input_FamilyName_", "Mo");
    game.tap("BTN_Ok_02");
    EXPECT_EQ(create.step(), 3);
    EXPECT_EQ(game.text("Panel_Family_Create_/Label_FamilyName_"), "Mo");
    EXPECT_TRUE(game.sent<CS_FM_REQ_CREATE>().empty());
    // The back key closes the founding and leaves the window.
    game.back();
    game.expectGone("Panel_Family_Create_");
    EXPECT_TRUE(window().isOpen());
    EXPECT_TRUE(game.sent<CS_FM_REQ_CREATE>().empty());
}

// The strip and the first tab by the player's place, with every feature on and the help seen.
TEST(FamilyWindowJourney, TheStripAndTheFirstTabFollowThePlayersPlace) {
    using Status = FAMILY_MEMBER_STATUS;
    struct Case {
        Status place;
        std::vector<Tab> shown;
        Tab first;
    };
    const std::vector<Tab> everyone{Tab::BUDDY, Tab::SEARCH, Tab::MAP, Tab::CITIWAR};
    const std::vector<Tab> members{Tab::BUDDY, Tab::CHAT, Tab::INFO, Tab::SEARCH, Tab::MAP, Tab::CITIWAR};
    const std::vector<Tab> officers{Tab::BUDDY, Tab::CHAT,    Tab::INFO,      Tab::SEARCH,
                                    Tab::MAP,   Tab::CITIWAR, Tab::MANAGEMENT};
    const Case cases[] = {{Status::NONE, everyone, Tab::SEARCH},         {Status::REQ_JOIN, everyone, Tab::SEARCH},
                          {Status::NORMAL, members, Tab::INFO},          {Status::NO_2, officers, Tab::MANAGEMENT},
                          {Status::VICEZELK, officers, Tab::MANAGEMENT}, {Status::ZELK, officers, Tab::MANAGEMENT}};
    Journey game;
    reachLobbyWithFamilies(game);
    // The tabs of the war and the map depend on switches of their own. Both have to be on, or they
    // would be missing for a reason that has nothing to do with the player's place.
    game.waitUntil([] { return family().SC_CW_RST_INFO_.OnOff_ == 1 && family().IsTerritoryUse(); }, "the features");
    for (const Case& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.place));
        // One game serves all six cases: the place is written into the client, and the window is
        // opened and closed for each. That works because the strip and the first tab are decided
        // at the opening.
        family().MyInfo_.MemberStatus_ = static_cast<int32_t>(each.place);
        openFamily(game);
        EXPECT_EQ(window().selectedTab(), static_cast<int>(each.first));
        // Goes through all the tabs and not just the expected ones, so a tab that is shown without
        // being in the list fails as well. The help's tab, for instance, is in none of the lists.
        for (int tab = 0; tab < Panel_Family_NEW::kTabCount; ++tab) {
            const bool expected = std::ranges::count(each.shown, static_cast<Tab>(tab)) > 0;
            EXPECT_EQ(window().tabButtonShown(static_cast<Tab>(tab)), expected) << tab;
        }
        // The help beside the strip is for a player without a family.
        EXPECT_TRUE(game.sees("Button_Explain2"));
        game.tap("BTN_Close");
        game.expectGone("Panel_Family_");
    }
}

// Searching: a single letter brings the ranking back, an emoji sends nothing, a long name goes as its first sixteen,
// and a family found stands alone in the list until the list button asks for the ranking again.
TEST(FamilyWindowJourney, ASearchSendsOnlyWhatTheRulesLetThroughAndTheListButtonReturns) {
    Journey game;
    reachLobbyWithFamilies(game);
    openFamily(game);
    waitForRanking(game);
    const auto searches = [&] { return game.sent<CS_FM_REQ_SEARCH>().size(); };
    // Both texts are refused before a request is made, for two different reasons: "R" is too
    // short, and the second is long enough but holds an emoji.
    for (const std::string_view text : {"R", "Royal🙂"}) {
        game.type("Input_FamilyName_", text);
        game.tap("BTN_Search");
        game.wait(1);
        EXPECT_EQ(searches(), 0u) << text;
    }
    EXPECT_GE(window().search().rankList().size(), 10u);
    game.type("Input_FamilyName_", "ABCDEFGHIJKLMNOPQRST");
    game.tap("BTN_Search");
    game.waitUntil([&] { return searches() == 1; }, "the search");
    // The search cuts at sixteen, as the founding does. A longer text could not match, since no
    // family is founded with more than that.
    EXPECT_EQ(std::string(game.sent<CS_FM_REQ_SEARCH>().back().FamilyName_), "ABCDEFGHIJKLMNOP");
    // Nothing of that name: the ranking stays.
    game.wait(1);
    EXPECT_GE(window().search().rankList().size(), 10u);
    EXPECT_FALSE(game.sees("Button_RankList_"));

    const std::string top = practice::familyBook(game.server()).families.front().name;
    game.type("Input_FamilyName_", top);
    game.tap("BTN_Search");
    game.waitUntil([] { return window().search().rankList().size() == 1; }, "the family found");
    EXPECT_EQ(window().search().rankList().front().FamliyName_, top);
    // As with the paging, the count makes [asked] the first request after the tap. Its Rank_ of 0
    // shows that the ranking starts again at the top and not where it had been left.
    const size_t asked = game.sent<CS_FM_REQ_RANK>().size();
    game.tap("Button_RankList_");
    game.waitUntil([] { return window().search().rankList().size() >= 10; }, "the ranking again");
    ASSERT_GT(game.sent<CS_FM_REQ_RANK>().size(), asked);
    EXPECT_EQ(game.sent<CS_FM_REQ_RANK>()[asked].Rank_, 0);
    EXPECT_FALSE(game.sees("Button_RankList_"));

    // The back key closes the question before an application, and the window stays.
    chooseCard(game, 0);
    game.tap("Button_SignUp_");
    game.expect("BTN_SignUp_Confirm");
    game.back();
    game.expectGone("Panel_SignUp_Confirm_");
    EXPECT_TRUE(window().isOpen());
    // A family that takes nobody says so in its row and at the sign-up.
    for (auto& [name, data] : family().FamilyDataList_) {
        if (data.FamilyID_ == window().search().SelectFamilyID_) data.Status_ = FAMILY_STATUS::CLOSE;
    }
    game.tap("Button_SignUp_");
    game.expect("Panel_Popup_/BTN_OK");
    EXPECT_EQ(game.text("Panel_Popup_/Label_Message_"), tr("WORD_FAMILY_UNABLE_SIGN_UP"));
    // Covers both ways out: the question closed with the back key and the family that takes
    // nobody. Neither may have sent an application.
    EXPECT_TRUE(game.sent<CS_FM_REQ_JOIN>().empty());
}

// What an officer types: the greeting is cut to 69, refused silently with an emoji and aloud when it is a blocked
// word; a salary below the minimum names the minimum, and one for everybody names nobody.
TEST(FamilyWindowJourney, AnOfficersGreetingAndSalaryAreCheckedBeforeTheyGo) {
    Journey game;
    reachLobbyWithFamilies(game);
    // A budget of a million keeps the budget out of the way, so a refused salary below can only be
    // about the minimum.
    joinAsViceLeader(game, 1'000'000);
    game.expect("BTN_AboutFamily");
    const auto greetings = [&] { return game.sent<CS_FM_ZELK_CHANGE_HELLO_MESSAGE>(); };
    game.tap("BTN_AboutFamily");
    game.type("Input_Hello_Message_", "Hello 🙂");
    game.tap("BTN_Hello_Message_Ok");
    // Silence has to be checked after a while, since a popup or a request could come a moment
    // later. Then the blocked word shows the other kind of refusal, with a popup.
    game.wait(1);
    EXPECT_TRUE(greetings().empty());
    EXPECT_FALSE(game.sees("Panel_Popup_/BTN_OK"));
    refuseTheBlockedWord(game, "Input_Hello_Message_", "BTN_Hello_Message_Ok");
    EXPECT_TRUE(greetings().empty());
    // One character more than is allowed, so exactly one is dropped: 70 are typed and 69 arrive,
    // in the request and on the card.
    game.type("Input_Hello_Message_", std::string(70, 'h'));
    game.tap("BTN_Hello_Message_Ok");
    game.waitUntil([&] { return !greetings().empty(); }, "the greeting");
    EXPECT_EQ(std::string(greetings().back().Hello_Message_), std::string(69, 'h'));
    game.expectGone("Change_HelloMessage_");
    EXPECT_EQ(game.text("Panel_Family_Management_/Label_AboutFamily_"), std::string(69, 'h'));

    const int64_t minimum = family().SC_FM_RST_IS_USE_.Salary_Min_;
    // The minimum is read from the settings, so the test holds for any value of it up to the 1,000
    // that is paid further down. One less than the minimum is the nearest amount to be refused.
    game.type("Input_Salary_", std::to_string(minimum - 1));
    game.tap("BTN_Salary_Confirm");
    game.expect("Panel_Popup_/BTN_OK");
    EXPECT_EQ(game.text("Panel_Popup_/Label_Message_"), tr("FAMILY_MINIMUM_AMOUNT", std::to_string(minimum)));
    game.tap("Panel_Popup_/BTN_OK");
    // Separators are typed as the minimum is shown.
    game.type("Input_Salary_", "1,000");
    // Again one more than fits: 128 characters are typed and 127 are sent.
    game.type("Input_Salary_Message_", std::string(128, 'm'));
    game.tap("BTN_Salary_Confirm");
    game.waitUntil([&] { return !game.sent<CS_FM_ZELK_GIVE_SALARY_NEW>().empty(); }, "the salary");
    const auto paid = game.sent<CS_FM_ZELK_GIVE_SALARY_NEW>().back();
    EXPECT_EQ(paid.SalaryValue_, 1'000);
    EXPECT_EQ(std::string(paid.Message_), std::string(127, 'm'));
    // No member was chosen, so the count is 0 and each entry of the slots is 0. As slots begin at
    // 1, this cannot be read as a list of members; it stands for the whole family.
    EXPECT_EQ(paid.MemberCount_, 0);
    EXPECT_TRUE(std::ranges::all_of(paid.MemberIndex_, [](uint8_t slot) { return slot == 0; }));
}

// A vice leader changes the places below his own: the list of a member offers No.2, member and expel, the leader's
// and his own cannot be opened, and choosing the place a member has asks nothing. A No.2 only expels.
TEST(FamilyWindowJourney, ThePositionListsOfferWhatTheViewersPlaceAllows) {
    using Status = FAMILY_MEMBER_STATUS;
    Journey game;
    reachLobbyWithFamilies(game);
    joinAsViceLeader(game);
    game.tap("BTN_Tap_Info");
    auto& info = *window().node().getInChildren<Panel_Family_Info>();
    // More than three rows are asked for, so that members of different places are there to look
    // at, and the rows have to match the member list before any of them is picked.
    game.waitUntil([&] { return info.rows().size() == family().MemberList_.size() && info.rows().size() > 3; },
                   "the rows");
    // Finds someone else who holds the given place; the player's own row is left out, because he
    // is a vice leader himself. An empty Ref comes back if nobody holds it.
    const auto rowOf = [&](Status status) {
        for (const auto& row : info.rows()) {
            const FAMILY_MEMBER_DATA* member = family().Get_MemberData(row->MemberIndex_);
            if (member && member->Status_ == status && row->MemberIndex_ != family().MyInfo_.MemberIndex_) return row;
        }
        return Ref<FamilyMemberItem>{};
    };
    const auto listOf = [](const Ref<FamilyMemberItem>& row) { return row->node().getInChildren<ui::DropDown>(); };
    EXPECT_FALSE(listOf(rowOf(Status::ZELK))->node().activeInHierarchy());
    const Ref<FamilyMemberItem> member = rowOf(Status::NORMAL);
    ASSERT_TRUE(member);
    EXPECT_EQ(listOf(member)->options(),
              (std::vector<std::string>{tr("WORD_FAMILY_NO_2"), tr("WORD_MEMBER"), tr("WORD_EXPEL")}));
    game.tap(listOf(member)->node());
    // The options are No. 2, member and expel, so Option_1 is the place that this member already
    // has. Choosing it must neither ask nor send anything.
    game.tap("Option_1");
    game.wait(1);
    EXPECT_FALSE(game.sees("Panel_Popup_/BTN_OK"));
    EXPECT_TRUE(game.sent<CS_FM_ZELK_PROMOTE_DEMOTE>().empty());

    family().MyInfo_.MemberStatus_ = static_cast<int32_t>(Status::NO_2);
    // Leaving the tab and coming back builds the lists again, now for a No. 2. Changing the place
    // in the client does not by itself alter rows that are already drawn.
    game.tap("BTN_Tap_Search");
    game.tap("BTN_Tap_Info");
    game.waitUntil([&] { return info.rows().size() == family().MemberList_.size(); }, "the rows again");
    for (const auto& row : info.rows()) {
        if (row->MemberIndex_ == family().MyInfo_.MemberIndex_) continue;
        const Status place = family().Get_MemberData(row->MemberIndex_)->Status_;
        // A No. 2 gets a list for vice leaders and ordinary members, but none for the leader or
        // another No. 2. The place is streamed as an int so that a failure tells which one it was.
        EXPECT_EQ(listOf(row)->node().activeInHierarchy(), place == Status::VICEZELK || place == Status::NORMAL)
            << int(place);
        if (place != Status::ZELK) EXPECT_EQ(listOf(row)->options(), std::vector<std::string>{tr("WORD_EXPEL")});
    }
}

// The chat opens on its newest thirty lines, the newest in view; scrolling to the oldest asks once for the thirty
// before it, and the older lines stand above.
TEST(FamilyWindowJourney, TheChatOpensOnItsNewestLinesAndPagesBackOnceFromTheTop) {
    Journey game;
    reachLobbyWithFamilies(game);
    openFamily(game);
    found(game, "Talkers");
    practice::PracticeFamily& talkers = *practice::familyOf(game.server(), me());
    // The lines are put into the server's record before the chat is opened for the first time, so
    // they come as history and not as new messages. lastChat is moved along to 40 to match the
    // last index.
    for (int64_t index = 1; index <= 40; ++index) {
        talkers.chat.push_back({.index = index, .slot = 1, .text = "line " + std::to_string(index)});
    }
    talkers.lastChat = 40;
    game.tap("BTN_Tap_Chat");
    game.waitUntil([] { return window().chat().lines().size() == 30; }, "the newest page");
    const auto pages = [&] { return game.sent<CS_FM_REQ_CHAT_LIST>(); };
    ASSERT_EQ(pages().size(), 1u);
    EXPECT_EQ(pages()[0].From_, 0);
    EXPECT_EQ(pages()[0].Count_, 30);
    game.wait(1);
    game.expect("line 40");
    EXPECT_FALSE(game.sees("line 11"));
    // Three pulls, since one may not reach the top. However often the top is touched, the count of
    // two requests below allows a single one for the older lines.
    for (int i = 0; i < 3; ++i) game.drag("ChatList_", {0, -1500}, 0.3);
    game.waitUntil([] { return window().chat().lines().size() == 40; }, "the older page");
    ASSERT_EQ(pages().size(), 2u);
    // The request names the oldest line held, 11, and the reply brings the ones before it, 1 to
    // 10. With the 30 already there that makes 40, and the first line in the list has index 1.
    EXPECT_EQ(pages()[1].From_, 11);
    EXPECT_EQ(window().chat().lines().front().ChatIndex_, 1);
}

TEST_P(Shots, TheFamilyButtonKeepsItsNameWhileTheBattleCountsDownBelowTheIcon) {
    Journey game(inLanguage({}));
    reachLobbyWithFamilies(game);
    game.expect("Label_Family_TimeLeft_");
    EXPECT_EQ(game.text("Label_Family_TimeLeft_"), "2h 5m");
    ASSERT_TRUE(game.sees("Label_Family_"));
    EXPECT_EQ(game.text("Label_Family_"), tr("WORD_FAMILY"));
    // The boxes are measured on the screen, so an overlap fails the test in each language it runs
    // in and does not depend on someone looking at the picture.
    const ScreenBox caption = widgetOnScreen<ui::Label>("Label_Family_");
    const ScreenBox countdown = widgetOnScreen("Pill_Family_TimeLeft_");
    EXPECT_FALSE(caption.overlaps(countdown)) << describe(caption) << " under " << describe(countdown);
    game.shot("lobby_family_countdown");
}

// The buddy list is a window of its own only while families are closed; in the family window it is the first tab.
TEST(FamilyWindowJourney, TheBuddyListIsTheFamilyWindowsFirstTabWithoutAFrameOfItsOwn) {
    for (const bool families : {false, true}) {
        SCOPED_TRACE(families ? "in the family window" : "alone");
        Journey game;
        if (families) {
            reachLobbyWithFamilies(game);
            openFamily(game);
            game.tap("BTN_Tap_Buddy");
        } else {
            // Without the helper the family service stays closed, and the same lobby button leads
            // to the buddy list alone.
            game.reachLobby();
            game.waitUntil([] { return BuddyManager::Instance().IsUse_ == 1; }, "the buddy settings");
            game.tap("FamilyButton_");
        }
        game.expect("Input_UserID_");
        // One check covers both passes: the frame, the title and the close button of the list must
        // be there when it stands alone and must be gone inside the family window, which has its
        // own.
        for (const std::string_view part : {"Frame_Face_", "TitleBand_", "BTN_Close"}) {
            EXPECT_EQ(game.sees("Panel_Buddy_/" + std::string(part)), !families) << part;
        }
    }
    // Once families stop, the list opens alone again, framed and at its own size.
    Journey game;
    reachLobbyWithFamilies(game);
    openFamily(game);
    game.tap("BTN_Tap_Buddy");
    // Copied before the window is hidden. The list is one shared window used in both places, so
    // whatever the family window did to its size has to be undone when it is shown by itself.
    const Vec3 scale = sharedWindow<Panel_Buddy>().node().scale();
    window().Hide();
    sharedWindow<Panel_Buddy>().Show();
    game.expect("Panel_Buddy_/TitleBand_");
    EXPECT_EQ(sharedWindow<Panel_Buddy>().node().scale().x, 1.0f) << "in the family window it was " << scale.x;
}

TEST(FamilyWindowJourney, TheBuddyTabsMarksGoOnceTheRequestIsAnswered) {
    Journey game;
    reachLobbyWithFamilies(game);
    // The request is written on the server, and the restart lets the client find it at the login,
    // as it would after a night away.
    practice::askToBeBuddies(game.server(), me(), "moon_queen");
    game.restart();
    reachLobbyWithFamilies(game);
    game.waitUntil([] { return BuddyManager::Instance().isBuddyWaitAllowMe(); }, "the request");
    openFamily(game);
    game.expect("New_Buddy_");
    game.expect("Sprite_BuddyCount_");
    game.tap("BTN_Tap_Buddy");
    game.tap("Panel_Buddy_/BTN_Info");
    game.tap("BTN_Allow");
    game.waitUntil([] { return !BuddyManager::Instance().isBuddyWaitAllowMe(); }, "the answer");
    game.expectGone("New_Buddy_");
    game.expectGone("Sprite_BuddyCount_");
    game.tap("Panel_Family_/BTN_Close");
    // The lobby's button carries a mark as well. It can be checked once the family window is
    // closed, and it has to go for the same reason as the two inside.
    game.expectGone("FamilyCount_");
}

// An unread line from another member raises the badge on the chat's tab with one sound; the player's own lines and
// the lines that arrive while the chat is read leave it down.
TEST(FamilyWindowJourney, TheChatsBadgeRisesOnceForAnothersLineAndNeverForTheOwn) {
    Journey game;
    reachLobbyWithFamilies(game);
    joinAsViceLeader(game);
    game.tap("BTN_Tap_Info");
    std::vector<SOUND_NUMBER> heard;
    // Each sound that is played is noted from here on, so the lines sent below can be counted by
    // what is heard. The sounds of joining came before and are not in the list.
    SoundManager::Instance().played.connect(game.server(), [&](SOUND_NUMBER id) { heard.push_back(id); });
    const auto notifies = [&] { return std::ranges::count(heard, SOUND_NUMBER::BUDDY_NOTIFY); };
    const uint8_t own = family().MyInfo_.MemberIndex_;
    uint8_t other = 0;
    // Any member but the player will do as the other speaker. Slot 0 would remain if there were
    // none, as real slots begin at 1.
    for (const auto& [slot, member] : family().MemberList_) {
        if (slot != own) other = slot;
    }
    int64_t index = 10'000;
    const auto line = [&](uint8_t slot) {
        SC_FM_RST_CHAT told;
        // The index is raised before it is used, so the lines are 10,001, 10,002 and so on, well
        // past those the family may already have. Each one is newer than the last and cannot be
        // taken for a line already read.
        told.Chat_[0] = {.MemberIndex_ = slot, .ChatIndex_ = ++index, .ChatData_ = "hi"};
        game.server().session().send(told);
        game.wait(0.5);
    };
    line(own);
    EXPECT_FALSE(game.sees("Sprite_ChatCount_"));
    line(other);
    game.expect("Sprite_ChatCount_");
    line(other);
    // Two lines came from the other member and one sound was played: the second found the badge
    // already up.
    EXPECT_EQ(notifies(), 1);
    game.tap("BTN_Tap_Chat");
    game.expectGone("Sprite_ChatCount_");
    line(other);
    EXPECT_FALSE(game.sees("Sprite_ChatCount_"));
    // The third line arrived with the chat open, so the count of sounds is still 1 from before.
    EXPECT_EQ(notifies(), 1);
}

TEST(ScoutingJourney, AnOfferAtATableIsShownFromTheSeatsBadgeAndAccepted) {
    Journey game;
    reachLobbyWithFamilies(game);
    game.enterTable(GAME_TYPE::BACCARAT);
    // The table is asked for first and its state second; until it is open there is nothing to call
    // isSynced on, and the && stops there.
    game.waitUntil([] { return openTable<InGameManager>() && openTable<InGameManager>()->isSynced(); }, "the table");
    game.expect("ScoutCount_", 30);
    game.tap("ScoutCount_");
    game.expect("Panel_ScoutAllowDeny_/Prompt_");
    // Read while the prompt is still open. Once the offer is answered it is no longer the current
    // one, and there would be nothing left to compare the name with.
    const auto offer = ScoutManager::Instance().Get_ScoutList_Now();
    ASSERT_TRUE(offer);
    EXPECT_EQ(game.text("Panel_ScoutAllowDeny_/Label_Name_"), std::string(offer->UserName_));
    game.tap("Panel_ScoutAllowDeny_/BTN_Allow");
    game.waitUntil([] { return family().isMember(); }, "the new family");
    EXPECT_EQ(game.sent<CS_REQ_SCOUT_ACCEPT>().back().AcceptType_, SCOUT_ACCEPT_TYPE::SRT_ACCEPT);
}

TEST(ScoutingJourney, TheBuddyWindowsTabOfOffersReadsHowLongAgoEachCame) {
    Journey game;
    reachLobbyWithFamilies(game);
    const practice::PracticeFamily& top = showOfferMadeAgo(game, 125);
    // Rows are named by their offer's sequence, the newest first.
    game.expect("UIGrid_ScoutInfoItem/0000000077");
    // 125 seconds are two minutes and five seconds, so the label reads 00:02:05 in its brackets.
    EXPECT_EQ(game.text("UIGrid_ScoutInfoItem/0000000077/Label_Time_"), "(00:02:05)");
    EXPECT_EQ(game.text("UIGrid_ScoutInfoItem/0000000077/Label_FamilyName_"), top.name);
    game.tap("UIGrid_ScoutInfoItem/0000000077");
    game.expect("Popup_FamilyDetail");
    // The popup opens at once, but its contents are fetched. The leader's name is empty until the
    // reply is in, so the rank is read after it.
    game.waitUntil([&] { return game.text("Label_Detail_ZelkName_") != ""; }, "the family's detail");
    EXPECT_THAT(game.text("Label_Detail_Rank_"), testing::StartsWith("Rank-"));
}

TEST_P(Shots, FamilyWindows) {
    Journey game(inLanguage({}));
    reachLobbyWithFamilies(game);
    openFamily(game);
    waitForRanking(game);
    // Before a family is chosen the info side has no rank or founding day, and shows no empty plates for them.
    game.shot("family_search_unchosen");
    // The plates are checked before and after the choice, so the pictures on either side of it
    // cannot both show them, or both lack them, unnoticed.
    EXPECT_FALSE(game.sees("RankPill_"));
    EXPECT_FALSE(game.sees("DatePill_"));
    chooseCard(game, 1);
    EXPECT_TRUE(game.sees("RankPill_"));
    EXPECT_TRUE(game.sees("DatePill_"));
    // The name stands once on the card, as its title: the question before applying keeps its own copy.
    EXPECT_FALSE(game.sees("Label_SignUp_FamilyName_"));
    game.shot("family_search");
    game.tap("Button_Family_Create_");
    game.shot("family_create");
    game.tap("BTN_Ok_01");
    game.type("Input_FamilyName_", "Moonlight");
    game.type("Input_Hello_Message_", "Every night at nine.");
    game.shot("family_create_name");
    game.tap("BTN_Ok_02");
    game.shot("family_create_confirm");
    game.tap("BTN_Ok_03");
    game.waitUntil([] { return window().selectedTab() == static_cast<int>(Tab::MANAGEMENT); }, "the management tab");
    game.shot("family_management");
    game.tap("BTN_Tap_Info");
    game.shot("family_info");
    game.tap("BTN_Tap_Chat");
    game.type("Input_Chat_", "Hello, family!");
    game.tap("BTN_SendChat");
    game.wait(2);
    game.shot("family_chat");
    game.tap("BTN_Tap_Map");
    game.wait(2);
    game.shot("family_map");
    game.tap("BTN_Tap_Buddy");
    game.shot("family_buddies");
    // The reward is made up here and handed straight to the popup manager, since reaching it by
    // play would take a whole battle.
    const SC_FM_RST_TERRITORY_BATTLE_FINISH won{
        .TerritoryType_ = 2, .RewardType_ = REWARD_TYPE::CHIP, .RewardValue_ = 12'500'000};
    PopupManager::GetInst()->Familly_Effect_(true, won);
    game.shot("family_battle_reward");
}

// The moments between the rests: the questions, a pending application, the welcome, a member's view and the chat.
TEST_P(Shots, FamilyApplicationMoments) {
    Journey game(inLanguage({}));
    reachLobbyWithFamilies(game);
    openFamily(game);
    waitForRanking(game);
    chooseCard(game, 0);
    game.tap("Button_SignUp_");
    // The question repeats the name of the card, and the two have to be the same family.
    EXPECT_EQ(game.text("Panel_SignUp_Confirm_/Label_SignUp_FamilyName_"), game.text("Label_FamilyName_"));
    game.shot("family_signup_question");
    game.tap("BTN_SignUp_Confirm");
    game.waitUntil([] { return family().MemberStatus() == FAMILY_MEMBER_STATUS::REQ_JOIN; }, "the application");
    game.shot("family_search_pending");
    game.tap("Button_SignUp_");
    game.shot("family_withdraw_question");
    // Cancelling the question leaves the application as it was, and so the acceptance can still
    // come.
    game.tap("Panel_Popup_/BTN_Cancel");
    game.waitUntil([] { return family().isMember(); }, "the acceptance", 20);
    game.expect("Panel_Popup_/BTN_OK");
    game.shot("family_joined");
    game.tap("Panel_Popup_/BTN_OK");
    game.waitUntil([] { return window().selectedTab() == static_cast<int>(Tab::INFO); }, "the info tab");
    game.waitUntil([] { return family().MemberList_.size() > 3; }, "the members");
    game.shot("family_info_member");
    game.tap("BTN_Tap_Chat");
    // A long sentence with spaces, to show how a line of Korean breaks in its bubble.
    game.type("Input_Chat_",
              "안녕하세요! 오늘 밤 아홉 시에 영토전이 있으니 모두 꼭 접속해 주세요. 보너스도 잊지 마시고요!!");
    game.tap("BTN_SendChat");
    game.wait(3);
    // 48 wide letters and a mark make 49 characters, the most that a line may have, with no space
    // to break at. If the last character is missing from the picture, the line was cut too early.
    game.type("Input_Chat_", std::string(48, 'W') + "!");
    // The chat takes a line two seconds after the last one at the earliest; 2.1 stays just beyond
    // that.
    game.wait(2.1);
    game.tap("BTN_SendChat");
    game.wait(3);
    game.shot("family_chat_lines");
}

// The leader's moments: applicants waiting, the choice of the salary's members, the greeting's editor, a position's
// list and the question before an expulsion, and the daily bonus paid.
TEST_P(Shots, FamilyLeaderMoments) {
    Journey game(inLanguage({}));
    reachLobbyWithFamilies(game);
    openFamily(game);
    found(game, inLanguage({}).language == LANGUAGE_TYPE::KOREAN ? "달빛 패밀리" : "Moonlight Club");
    // The price counts off the chips in the window's own counter.
    game.shot("family_founded", 0.3);
    // Two applicants are needed: one is accepted here, and the tab still has another to show.
    game.waitUntil([] { return family().ApplicantDataList_.size() >= 2; }, "the applicants", 20);
    game.tap("BTN_Applicant_Tap");
    game.expect("BTN_Allow");
    game.shot("family_applicants");
    game.tap("BTN_Allow");
    game.waitUntil([] { return family().MemberList_.size() == 2; }, "the new member");
    game.tap("BTN_Salary_Tap");
    game.tap("Button_Salary_Member_");
    game.expect("BTN_All_Select");
    game.tap("BTN_All_Select");
    game.shot("family_salary_members");
    game.tap("BTN_Salary_Member_Close");
    game.tap("BTN_AboutFamily");
    game.type("Input_Hello_Message_", "매일 밤 9시, 영토전에서 만나요!");
    game.shot("family_greeting_editor");
    game.tap("BTN_Hello_Message_Ok");
    game.expectGone("Change_HelloMessage_");
    game.tap("BTN_Tap_Info");
    auto& info = *window().node().getInChildren<Panel_Family_Info>();
    game.waitUntil([&] { return info.rows().size() == 2; }, "two rows");
    // Neither has donated, so the leader stands first and the last row is the newcomer's. The
    // player's own row could not be opened.
    const Ref<ui::DropDown> list = info.rows().back()->node().getInChildren<ui::DropDown>();
    game.tap(list->node());
    game.shot("family_position_list");
    // Expelling is the last option, so its place is the number of options less one. The question
    // is cancelled after the picture, and the member stays.
    game.tap("Option_" + std::to_string(list->options().size() - 1));
    game.shot("family_expel_question");
    game.tap("Panel_Popup_/BTN_Cancel");
    game.tap("Button_Today_Bonus_");
    game.waitUntil([] { return family().MyInfo_.TodayBonus_ == 1; }, "the bonus");
    game.shot("family_bonus_paid");
}

TEST_P(Shots, FamilyOffersAndEntries) {
    Journey game(inLanguage({}));
    reachLobbyWithFamilies(game);
    showOfferMadeAgo(game, 125);
    game.shot("family_offers");
    game.tap("UIGrid_ScoutInfoItem/0000000077");
    game.waitUntil([&] { return game.text("Label_Detail_ZelkName_") != ""; }, "the family's detail");
    game.shot("family_offer_detail");
    // The detail is closed first and the window after it, because joinAsViceLeader begins with the
    // button in the lobby.
    game.tap("BTN_Popup_Close");
    game.tap("BTN_Close");
    joinAsViceLeader(game);
    game.tap("BTN_Tap_Map");
    game.tap("BTN_MapSelect_");
    game.expect("Submit_0");
    // Exactly three are ticked: fewer are refused with a popup, and a fourth would push out the
    // first.
    for (int i = 0; i < 3; ++i) game.tap(*territoryRows(game)[i]->node().find("Toggle_Select_"));
    game.shot("family_map_entry");
    game.tap("BTN_Submit");
    game.expect("Panel_Popup_/BTN_OK");
    game.wait(1);
    game.shot("family_map_entered");
    game.tap("Panel_Popup_/BTN_OK");
    game.expect("Submit_1");
    game.shot("family_map_entry_held");
}

TEST_P(Shots, FamilyOfferAtATableAndTheMapsLists) {
    Journey game(inLanguage({}));
    reachLobbyWithFamilies(game);
    game.wait(1);
    game.shot("family_button_countdown");
    game.enterTable(GAME_TYPE::BACCARAT);
    game.waitUntil([] { return openTable<InGameManager>() && openTable<InGameManager>()->isSynced(); }, "the table");
    game.expect("ScoutCount_", 30);
    game.shot("family_offer_badge");
    game.tap("ScoutCount_");
    game.expect("Panel_ScoutAllowDeny_/Prompt_");
    game.shot("family_offer_prompt");
    game.tap("Panel_ScoutAllowDeny_/BTN_Allow");
    // Accepting an offer makes the player a member at once, with no application in between, so
    // this wait needs no extra time.
    game.waitUntil([] { return family().isMember(); }, "the new family");
    game.wait(1);
    game.shot("family_offer_accepted");
    game.tap("Panel_Popup_/BTN_OK");
    // The way back from the table goes over its exit menu, and reachLobby then waits for the
    // lobby, where the family button is.
    game.tap("BTN_Exit");
    game.tap("BTN_Lobby");
    game.reachLobby();
    openFamily(game);
    game.tap("BTN_Tap_Map");
    game.wait(1);
    SC_FM_RST_BATTLE_INFO info = family().SC_FM_RST_BATTLE_INFO_;
    // Only the phase differs from what the server sent before. The list of entrants is offered in
    // the waiting phase, so it has to be set before the map is looked at.
    info.BattleStatus_ = FAMILY_BATTLE_STATUS::FBS_WATING;
    game.server().session().send(info);
    SC_FM_RST_TERRITORY_RESERVATION_FAMILY_INFO page{.Count_ = 3};
    // Two families share territory 2 and one stands alone in territory 5, so the list shows both
    // kinds. In territory 2 the one with rank 2 comes above the one with rank 5, although it was
    // sent second.
    page.Family_[0] = {.TerritoryType_ = 2, .PrevRank_ = 5, .FamilyName_ = "Moonlight", .FamilyID_ = 901};
    page.Family_[1] = {.TerritoryType_ = 2, .PrevRank_ = 2, .FamilyName_ = "Royal Flush", .FamilyID_ = 902};
    page.Family_[2] = {.TerritoryType_ = 5, .PrevRank_ = 9, .FamilyName_ = "Ace High", .FamilyID_ = 903};
    game.server().session().send(page);
    game.server().session().send(SC_RST_TERRITORY_RESERVATION_FAMILY_LIST_FINISH{});
    game.waitUntil([] { return family().Territory_Reservation_Family_List_.contains(2); }, "the entrants");
    game.tap("BTN_FamilyMapListShow");
    game.wait(1);
    game.shot("family_map_list");
    game.tap("BTN_ListClose");
    game.tap("Nation_1/BTN_Info");
    game.wait(1);
    game.shot("family_map_entrants");
    game.tap("BTN_InfoClose");
    // Zooming comes last, so the other pictures of the map are taken at its usual size.
    game.tap("BTN_FamilyMapViewZoom");
    game.wait(1);
    game.shot("family_map_zoomed_out");
}

}  // namespace
}  // namespace zelk::test
