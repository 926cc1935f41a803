#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "family/family_manager.h"
#include "family/panel_family_new.h"
#include "family/protocol/family_requests.h"
#include "family/view/panel_family_chat.h"
#include "family/view/panel_family_info.h"
#include "family/view/panel_family_management.h"
#include "family/view/panel_family_search.h"
#include "foundation/enums/reward_type.h"
#include "foundation/popup/shared_window.h"
#include "foundation/strings/string_manager.h"
#include "foundation/user_info_manager.h"
#include "harness/journey.h"
#include "harness/sent_requests.h"
#include "journeys/shots.h"
#include "net/web/web_view_manager.h"
#include "platform/browser/browser.h"
#include "platform/preferences.h"
#include "practice_server/family/family.h"
#include "ui/toggle.h"

namespace zelk::test {
namespace {

using Tab = Panel_Family_NEW::BUTTON_TAP_TYPE;

FamilyManager& family() {
    return FamilyManager::Instance();
}

Panel_Family_NEW& window() {
    return sharedWindow<Panel_Family_NEW>();
}

std::string me() {
    return UserInfoManager::Instance().UserID_;
}

// Families are on, and the help has been seen unless the test wants its first opening.
void reachLobbyWithFamilies(Journey& game, bool helpSeen = true) {
    game.server().domain<practice::FamilyService>().open = true;
    game.reachLobby();
    if (helpSeen) platform::preferences().setInt("FamilyHelpDone", 0);
    game.waitUntil([] { return family().IsUse(); }, "the family settings");
}

void openFamily(Journey& game) {
    game.tap("FamilyButton_");
    game.expect("Panel_Family_");
}

void waitForRanking(Journey& game) {
    game.waitUntil([] { return window().search().rankList().size() >= 10; }, "the first ranking page");
}

// Taps the family of the ranking at that place, on its card of the top five.
void chooseCard(Journey& game, int card) {
    game.tap("Card_" + std::to_string(card));
    game.waitUntil([] { return window().search().SelectFamilyID_ > 0; }, "the chosen family");
}

void apply(Journey& game) {
    game.tap("Button_SignUp_");
    game.tap("BTN_SignUp_Confirm");
    game.waitUntil([] { return family().MemberStatus() == FAMILY_MEMBER_STATUS::REQ_JOIN; }, "the application");
}

void found(Journey& game, std::string_view name) {
    game.tap("Button_Family_Create_");
    game.tap("BTN_Ok_01");
    game.type("Input_FamilyName_", name);
    game.type("Input_Hello_Message_", "Every night at nine.");
    game.tap("BTN_Ok_02");
    game.tap("BTN_Ok_03");
    game.waitUntil([] { return family().MemberStatus() == FAMILY_MEMBER_STATUS::ZELK; }, "the new family");
}

TEST(FamilyWindowJourney, TheFirstOpeningSearchesWithTheHelpAndStoresThatItWasSeen) {
    Journey game;
    reachLobbyWithFamilies(game, false);
    EXPECT_FALSE(platform::preferences().has("FamilyHelpDone"));
    openFamily(game);
    EXPECT_EQ(window().selectedTab(), static_cast<int>(Tab::SEARCH));
    EXPECT_TRUE(platform::preferences().has("FamilyHelpDone"));
    // On a phone the help opens in the game's own browser, on its first page.
    std::string loaded;
    platform::browser().finishedLoading.connect(game.server(), [&](const std::string& url) { loaded = url; });
    game.waitUntil([&] { return !loaded.empty(); }, "the help page");
    EXPECT_THAT(loaded, testing::EndsWith("&page=0"));
    EXPECT_EQ(WebViewManager::Instance().IsWebViewShow_Family_, 1);
    game.back();
    const auto asked = game.sent<CS_FM_REQ_RANK>();
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front().Rank_, 0);
    EXPECT_EQ(asked.front().Count_, 10);
    // Without a family the strip is the buddy list, the search and the map.
    for (const Tab tab : {Tab::CHAT, Tab::INFO, Tab::MANAGEMENT, Tab::EXPLAIN})
        EXPECT_FALSE(window().tabButtonShown(tab));
    for (const Tab tab : {Tab::BUDDY, Tab::SEARCH, Tab::MAP}) EXPECT_TRUE(window().tabButtonShown(tab));
}

TEST(FamilyWindowJourney, TheRankingAsksForTheNextPageOnceWhenItsLastRowIsDrawn) {
    Journey game;
    reachLobbyWithFamilies(game);
    openFamily(game);
    waitForRanking(game);
    const size_t before = game.sent<CS_FM_REQ_RANK>().size();
    game.drag("UIScrollView_", {0, 1400}, 0.6);
    game.wait(2);
    const auto asked = game.sent<CS_FM_REQ_RANK>();
    ASSERT_GT(asked.size(), before);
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
    const std::string name = family().ownFamily().FamliyName_;
    EXPECT_EQ(game.text("Const_Label_SignUp_"), name + " " + tr("WORD_FAMILY_SIGN_UP_PROCESSING"));

    // Withdrawing asks first, with the name and the question on two lines.
    game.tap("Button_SignUp_");
    game.tap("Panel_Popup_/BTN_OK");
    game.waitUntil([] { return family().MemberStatus() == FAMILY_MEMBER_STATUS::NONE; }, "the withdrawal");

    chooseCard(game, 0);
    apply(game);
    game.waitUntil([] { return family().isMember(); }, "the acceptance", 20);
    game.waitUntil([] { return window().selectedTab() == static_cast<int>(Tab::INFO); }, "the info tab");
    EXPECT_TRUE(window().tabButtonShown(Tab::CHAT));
    EXPECT_FALSE(window().tabButtonShown(Tab::MANAGEMENT));
    game.waitUntil([] { return !family().MemberList_.empty(); }, "the members");
    EXPECT_EQ(game.text("Panel_Family_Info_/Label_FamilyName_"), name);
}

TEST(FamilyWindowJourney, ANameOfTwentyIsFoundedAsItsFirstSixteenAndThePlayerLeadsFromSlotOne) {
    Journey game;
    reachLobbyWithFamilies(game);
    const int64_t chips = UserInfoManager::Instance().Chip_;
    openFamily(game);
    found(game, "ABCDEFGHIJKLMNOPQRST");
    const auto created = game.sent<CS_FM_REQ_CREATE>();
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(std::string(created.back().FamliyName_), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(created.back().RewardType_, REWARD_TYPE::CHIP);
    EXPECT_EQ(family().MyInfo_.MemberIndex_, 1);
    EXPECT_LT(UserInfoManager::Instance().Chip_, chips);
    game.waitUntil([] { return window().selectedTab() == static_cast<int>(Tab::MANAGEMENT); }, "the management tab");
    EXPECT_EQ(game.text("Panel_Family_Management_/Label_FamilyName_"), "ABCDEFGHIJKLMNOP");
}

TEST(FamilyWindowJourney, TheCurrencyOfANewFamilyIsTheChipsWhoseToggleIsShownOn) {
    Journey game;
    reachLobbyWithFamilies(game);
    openFamily(game);
    game.tap("Button_Family_Create_");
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
    openFamily(game);
    waitForRanking(game);
    chooseCard(game, 0);
    apply(game);
    game.waitUntil([] { return family().isMember(); }, "the acceptance", 20);
    // The family makes the player its vice leader with a budget of 500.
    practice::PracticeFamily& joined = *practice::familyOf(game.server(), me());
    joined.member(me())->status = FAMILY_MEMBER_STATUS::VICEZELK;
    joined.budget = 500;
    game.back();
    game.restart();
    reachLobbyWithFamilies(game);
    game.waitUntil([] { return family().MemberStatus() == FAMILY_MEMBER_STATUS::VICEZELK; }, "the promotion");
    openFamily(game);
    game.waitUntil([] { return family().MemberList_.size() >= 3; }, "the members");
    auto& management = *window().node().getInChildren<Panel_Family_Management>();
    game.tap("Button_Salary_Member_");
    int chosen = 0;
    for (const auto& [index, member] : family().MemberList_) {
        if (chosen++ < 3) management.salaryMembers().list().OnSelect(index, true);
    }
    game.type("Input_Salary_", "167");
    game.tap("BTN_Salary_Confirm");
    game.expect("Panel_Popup_/BTN_OK");
    EXPECT_EQ(game.text("Panel_Popup_/Label_Message_"), tr("WORD_BUDGET_LOW"));
    game.tap("Panel_Popup_/BTN_OK");
    EXPECT_TRUE(game.sent<CS_FM_ZELK_GIVE_SALARY_NEW>().empty());
    game.type("Input_Salary_", "166");
    game.tap("BTN_Salary_Confirm");
    game.waitUntil([&] { return !game.sent<CS_FM_ZELK_GIVE_SALARY_NEW>().empty(); }, "the salary");
    const auto paid = game.sent<CS_FM_ZELK_GIVE_SALARY_NEW>().back();
    EXPECT_EQ(paid.SalaryValue_, 166);
    EXPECT_EQ(paid.MemberCount_, 3);
}

TEST(FamilyWindowJourney, AChatLineGoesAsItsFirstFortyNineAndASecondWithinTwoSecondsWaitsInTheInput) {
    Journey game;
    reachLobbyWithFamilies(game);
    openFamily(game);
    found(game, "Chatters");
    game.tap("BTN_Tap_Chat");
    game.expect("Input_Chat_");
    const std::string sixty(60, 'a');
    game.type("Input_Chat_", sixty);
    game.tap("BTN_SendChat");
    game.type("Input_Chat_", "again");
    game.tap("BTN_SendChat");
    EXPECT_EQ(game.text("Input_Chat_"), "again");
    const auto lines = game.sent<CS_FM_REQ_CHAT>();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(std::string(lines.back().Chat_[0].ChatData_), std::string(49, 'a'));
    game.waitUntil([] { return !window().chat().lines().empty(); }, "the echo");
}

TEST_P(Shots, FamilyWindows) {
    Journey game(inLanguage({}));
    reachLobbyWithFamilies(game);
    openFamily(game);
    waitForRanking(game);
    chooseCard(game, 1);
    game.shot("family_search");
    game.tap("Button_Family_Create_");
    game.shot("family_create");
    game.tap("BTN_Ok_01");
    game.type("Input_FamilyName_", "Moonlight");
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
}

}  // namespace
}  // namespace zelk::test
