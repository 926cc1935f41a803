/*
 * Looks up other players, first by calling the lookup functions directly and then through the
 * search window. The direct lookups go by socket until the client's method switch is set to the
 * web, and their records are caught by a listener. The window tests prepare gems and level on the
 * server as well as in the client, because the client refuses a search by its own copies while the
 * server takes the fee. Counts of the requests sent or received show that a refused lookup never
 * leaves the client.
 */
#include "foundation/enums/function_method_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_number.h"
#include "harness/sent_requests.h"
#include "journeys/login_fixture.h"
#include "journeys/shots.h"
#include "lobby/etc/manager_etc.h"
#include "net/web/www_manager.h"
#include "practice_server/profile/profiles.h"
#include "profile/panel_search.h"
#include "profile/panel_search_userinfo.h"
#include "profile/protocol/profile_requests.h"
#include "profile/protocol/user_info_records.h"
#include "profile/protocol/user_search_records.h"
#include "profile/user_search.h"

namespace zelk::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr const char* kLookupPath = "/sp_api/userinfo";

class UserLookup : public testing::Test {
protected:
    UserLookup() { game.reachLobby(); }

    static UserInfoManager& user() { return UserInfoManager::Instance(); }
    static void useTheWeb() { user().FunctionMethod_[toInt(FUNCTION_METHOD_TYPE::METHOD_USERINFO)] = 1; }

    // Shows the wait circle itself and expects it gone after 0.3 seconds in every case, so a
    // lookup that is refused must take it down too. The result stays empty if no record reached
    // the listener in that time.
    std::optional<SC_RST_USER_INFO> lookUp(const std::string& id) {
        std::optional<SC_RST_USER_INFO> answer;
        Manager_ETC::Instance().onUserDataDetail_NEW = [&answer](const auto& record) { answer = record; };
        PopupManager::GetInst()->OnOffWaitCircle(true);
        SendFunctions::ETC_Send_User_Data_Detail_NEW(id);
        game.wait(0.3);
        EXPECT_FALSE(PopupManager::GetInst()->IsShowWaitCircle());
        return answer;
    }

    // Replaces the reply of the web route only, so useTheWeb() has to come first.
    std::optional<SC_RST_USER_INFO> lookUpWithReply(std::string body) {
        game.server().web().override(kLookupPath, {.body = std::move(body)});
        return lookUp("bo");
    }

    Journey game;
};

TEST_F(UserLookup, TheServersSwitchChoosesBetweenSocketAndWeb) {
    // Sixteen digits ending in 1: rounding to fifteen on either route would lose the 1. The blanks
    // around the name must be gone on both routes as well.
    game.server().accounts().create("bo", " Bo ").chips = 9'000'000'000'000'001;
    const auto bySocket = lookUp("bo").value();
    useTheWeb();
    const auto byWeb = lookUp("bo").value();
    for (const auto& record : {bySocket, byWeb}) {
        EXPECT_EQ(record.UserName_, "Bo");
        EXPECT_EQ(record.Chip_, 9'000'000'000'000'001);
    }
    // Two lookups and one request on each side: the switch moves the lookup and does not double
    // it.
    EXPECT_THAT(game.server().controls().received<CS_REQ_USER_INFO>(), SizeIs(1));
    EXPECT_THAT(game.server().web().received(kLookupPath), SizeIs(1));

    const http::Form form = WWWManager::nodeServerForm("bo");
    std::vector<std::string> names;
    for (const auto& field : form.fields()) names.push_back(field.name);
    // ElementsAre fixes the order of the fields as well as their names, so a field added or moved
    // fails here.
    EXPECT_THAT(names, ElementsAre("UDID", "LANTYPE", "UPD", "UserID", "VersionString", "ClientType", "ClientVersion",
                                   "ClientVersionCode", "OPEN_MARKET_TYPE", "Language", "OSType", "OSType2"));
}

TEST_F(UserLookup, AWebReplyIsReadAsFarAsItIsSound) {
    useTheWeb();
    // Nation_ stands before the refused Level_ of 300 and is kept, while Level_ stays 0 and the
    // name after it stays empty. Rank_ stands later still and arrives all the same, as 12.
    const auto cut = lookUpWithReply(R"({"Family_Regi_Info_": {"FamilyID_": "7", "FamliyName_": "Aces",
        "UploadMark_": "1"}, "UserIndex_": "3", "UserID_": "bo", "Nation_": "119", "Level_": "300", "UserName_": "Bo",
        "Rank_": "12"})");
    EXPECT_EQ(cut.value().Family_Regi_Info_.FamliyName_, "Aces");
    EXPECT_EQ(cut->Nation_, 119);
    EXPECT_EQ(cut->Level_, 0);
    EXPECT_EQ(cut->UserName_, "");
    EXPECT_EQ(user().Rank_FromNode_, 12);

    // A family id of 0 blanks the family name. The reply has no rank, which resets the stored 12
    // to -1 instead of leaving it for the wrong player.
    const auto single = lookUpWithReply(R"({"Family_Regi_Info_": {"FamilyID_": "0", "FamliyName_": "Old"}})");
    EXPECT_EQ(single.value().Family_Regi_Info_.FamliyName_, "");
    EXPECT_EQ(user().Rank_FromNode_, -1);
    EXPECT_FALSE(lookUpWithReply("<html>").has_value());
}

// The limit is 64 characters: that id is answered, one more letter is not. The single request
// counted at the end is the one for the 64.
TEST_F(UserLookup, AnIdLongerThanItsFieldIsNotLookedUp) {
    const std::string longest(64, 'a');
    EXPECT_TRUE(lookUp(longest).has_value());
    EXPECT_FALSE(lookUp(longest + "b").has_value());
    PopupManager::GetInst()->OnOffWaitCircle(true);
    SendFunctions::Send_Req_Record(longest + "b");
    // Read before any wait, so the refusal has to take the circle down within the call itself.
    EXPECT_FALSE(PopupManager::GetInst()->IsShowWaitCircle());
    game.wait(0.3);
    EXPECT_THAT(game.server().controls().received<CS_REQ_USER_INFO>(), SizeIs(1));
    EXPECT_TRUE(game.server().controls().received<CS_REQ_USER_RECORD>().empty());
}

TEST_F(UserLookup, WinRatesReachTheirListener) {
    std::string answeredFor;
    Manager_ETC::Instance().onUserDataDetail_ = [&](const auto& record) { answeredFor = record.UserID_; };
    SendFunctions::ETC_Send_User_Data_Detail(user().UserID_);
    game.waitUntil([&] { return answeredFor == user().UserID_; }, "the win rates");
}

// The server sends both records unasked. Waiting for the failure message first makes sure that the
// refused record has been handled when the gems are compared; the second record leaves Result_ at
// its default and its 7 is taken over.
TEST_F(UserLookup, OnlyASearchThatFindsSomebodyChangesTheGems) {
    const int64_t gems = user().Gem_;
    game.server().session().send(SC_RST_USER_RECORD{.Result_ = 1, .MyCurGem_ = 7});
    game.expect(tr(STRING_NUMBER::SEARCH_CONDITION_FAILED));
    EXPECT_EQ(user().Gem_, gems);
    game.server().session().send(SC_RST_USER_RECORD{.MyCurGem_ = 7});
    game.waitUntil([] { return user().Gem_ == 7; }, "the fee");
}

}  // namespace
}  // namespace zelk::test

namespace zelk::test {
namespace {

class RecordSearch : public testing::Test {
protected:
    RecordSearch() {
        game.reachLobby();
        auto& bo = game.server().accounts().create("bo", "Bo");
        bo.chips = 12'000'000;
        auto& profile = practice::profileOf(game.server(), bo);
        profile.wins = 5;
        profile.losses = 3;
        profile.exp = 12'345;
        // The level is set on both sides, as the window judges by the client's copy and not by the
        // server's profile.
        practice::profileOf(game.server(), game.server().session().account()).level = 100;
        UserInfoManager::Instance().Level_ = 100;
    }

    // Keeps the two balances equal: the client's decides whether a search may go out, the server's
    // pays for it.
    void haveGems(int64_t gems) {
        game.server().session().account().gems = gems;
        UserInfoManager::Instance().Gem_ = gems;
    }

    // Starts from the lobby and does not wait for a result, so callers can expect either the found
    // player or a refusal.
    void search(std::string_view id) {
        game.tap("BTN_SubButton");
        game.tap("BTN_Search");
        game.type("Input_UserID_", id);
        game.tap("BTN_Send");
    }

    Journey game;
};

TEST_F(RecordSearch, AFoundPlayerShowsTheRateAndTheSearchTakesTheGems) {
    haveGems(300);
    search("bo");
    game.expect("Panel_Search_Userinfo_/Label_WinRate_");
    // 5 wins in 5 + 3 = 8 games are 62.5%.
    EXPECT_EQ(game.text("Label_WinRate_"), "62.5%");
    EXPECT_EQ(game.text("Label_UserID_"), "bo");
    EXPECT_EQ(game.text("Label_Level_"), "1");
    EXPECT_NE(game.text("UITextList_").find("123"), std::string::npos);
    // The search costs 300, exactly what was given, so both balances end at 0.
    EXPECT_EQ(UserInfoManager::Instance().Gem_, 0);
    EXPECT_EQ(game.server().session().account().gems, 0);
    game.expectGone("Panel_Search_/Input_UserID_");
}

// The first try fails both conditions. The second has a valid id, which leaves the 299 gems, one
// too few, as the only reason for the refusal.
TEST_F(RecordSearch, TooFewGemsOrAOneLetterIdSendNothing) {
    haveGems(299);
    search("b");
    EXPECT_TRUE(game.sees("Panel_Search_/Input_UserID_"));
    game.type("Input_UserID_", "bo");
    game.tap("BTN_Send");
    game.expect(Panel_Search::condition());
    EXPECT_THAT(game.sent<CS_REQ_USER_RECORD>(), SizeIs(0));
    EXPECT_EQ(game.server().session().account().gems, 299);
}

// The window and the refusal name both conditions: a player below level 100 is refused with gems enough.
TEST_F(RecordSearch, BelowLevelAHundredTheRefusalNamesTheLevelAndSendsNothing) {
    const std::string refusal = Panel_Search::condition();
    EXPECT_NE(refusal.find("100"), std::string::npos) << refusal;
    EXPECT_NE(refusal.find("300"), std::string::npos) << refusal;
    haveGems(5'000);
    // Only the client's copy drops to 99 while the server still holds 100, so the refusal must
    // come from the client.
    UserInfoManager::Instance().Level_ = 99;
    search("bo");
    game.expect(refusal);
    EXPECT_THAT(game.sent<CS_REQ_USER_RECORD>(), SizeIs(0));
    EXPECT_EQ(game.server().session().account().gems, 5'000);
}

TEST(RecordSearchRates, WithoutAGameTheRateIsADash) {
    EXPECT_EQ(Panel_Search_Userinfo::winRate(0, 0), "-");
    EXPECT_EQ(Panel_Search_Userinfo::winRate(5, 3), "62.5%");
    EXPECT_EQ(Panel_Search_Userinfo::winRate(9223372036854775806, 4142976206026041545), "69.0%") << "a forged record";
}

}  // namespace
}  // namespace zelk::test

namespace zelk::test {
namespace {

// Repeats the preparation above because it runs on the Shots fixture. It gives no gems, so the new
// account must already own the price of a search.
TEST_P(Shots, TheSearch) {
    Journey game(inLanguage());
    game.reachLobby();
    auto& bo = game.server().accounts().create("bo", "Bo");
    practice::profileOf(game.server(), bo) = {.level = 42, .exp = 12'345, .photo = 27, .wins = 5, .losses = 3};
    practice::profileOf(game.server(), game.server().session().account()).level = 100;
    UserInfoManager::Instance().Level_ = 100;
    game.tap("BTN_SubButton");
    game.tap("BTN_Search");
    game.type("Input_UserID_", "bo");
    game.shot("search");
    game.tap("BTN_Send");
    game.expect("Panel_Search_Userinfo_/Label_WinRate_");
    game.shot("search_found");
}

}  // namespace
}  // namespace zelk::test
