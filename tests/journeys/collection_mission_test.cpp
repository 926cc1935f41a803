// The collection missions and win streaks of a Baccarat table, played against the practice server.

#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "events/collection_mission_effects.h"
#include "events/collection_mission_manager.h"
#include "events/panel_collection_mission.h"
#include "events/panel_lobby_collection_mission.h"
#include "foundation/const_functions.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/shared_window.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "journeys/baccarat_game.h"
#include "journeys/blackjack_game.h"
#include "journeys/shots.h"
#include "practice_server/events/missions.h"
#include "ui/label.h"
#include "ui/layout.h"

namespace zelk::test {
namespace {

// The id by which the server and the client look up the clover mission of the second room.
constexpr int kCloverOfLevel2 = 4;
// In chips, taken when a mission is started. A cancelled mission does not give it back, and
// starting again costs it anew.
constexpr int64_t kStartFee = 100'000;

// A Baccarat table of the second room, whose missions are the first that a player can start.
class MissionTable : public Journey {
public:
    // Returns only once the player sits at a synced table, so a test can tap at once. The lobby
    // and the game's list come first, as they would for a player.
    explicit MissionTable(JourneyOptions options = {}) : Journey(std::move(options)) {
        reachLobby();
        openGame(GAME_TYPE::BACCARAT);
        // The choice is made from the server's own list, so the index sent below belongs to a
        // table that exists.
        const auto& tables = server().domain<practice::Lobby>().tables(GAME_TYPE::BACCARAT);
        const auto listed = std::ranges::find_if(tables, [](const auto& row) {
            return row.roomType == 2 && row.openType == CARD_OPEN_TYPE::AUTO && !row.super6;
        });
        SendFunctions::Enter_Table_New(GAME_TYPE::BACCARAT, false, 2, listed->index, toInt(CARD_OPEN_TYPE::AUTO),
                                       false);
        // Both parts are needed: play() reads through the open table, which is null until it has
        // loaded.
        waitUntil([] { return openTable<InGameManager>() && play().InGameFinishedSync_; }, "the table");
    }

    // Static so that lambdas without a capture can call it. It is valid only while a Baccarat
    // table is open.
    static PlayManager& play() { return openTable<InGameManager>()->play(); }
    practice::BaccaratTable& table() { return *practice::Tables<practice::BaccaratTable>::of(server().session()); }
    practice::CollectionMissions& missions() { return server().domain<practice::CollectionMissions>(); }
    practice::Account& account() { return server().session().account(); }

    // The limit is long because the state asked for may be most of a hand away.
    void reach(TABLE_STATE state) {
        waitUntil([state] { return play().TABLE_STATE_ == state; }, fmt::format("table state {}", toInt(state)), 120);
    }

    // One stake of the table's least bet on Banker, and these cards: Player's, Banker's, Player's, Banker's.
    void playHand(std::initializer_list<PlayingCard> cards) {
        // A hand may still be finishing from the call before, so betting is awaited first; that
        // lets tests play hands back to back.
        reach(TABLE_STATE::TS_BETTING);
        tap("BTN_Chip_0");
        tap("Root_BetArea_/Place_2/Area_Banker");
        // Cards go on the shoe one at a time in the order they are dealt, and before the deal
        // button is tapped, since the hand draws from there.
        for (const PlayingCard& card : cards) table().shoe().stack(std::array{card});
        tap("BTN_Deal");
        reach(TABLE_STATE::TS_RESULT);
    }

    // The ranks of the clover mission that the server holds already, A to K.
    void collectBeforehand(std::initializer_list<int> ranks) {
        // Points into the server's own record, so writing to it changes the mission without a hand
        // being played. The mission has to exist for the account.
        COLLECTION_MISSION_DATA* mission = missions().find(account(), kCloverOfLevel2);
        for (const int rank : ranks) mission->ArrayStatus_[rank] = 1;
        // The client keeps its own copy and learns of the direct change only from this message.
        missions().tellUpdate(server().session(), *mission);
    }

    // Keeps the colour tag in front of the text, as in "[059f00]02:00", so that a test can check
    // the colour along with the time.
    std::string raw(std::string_view name) { return expect(name).getInChildren<ui::Label>()->text(); }
    std::string seatChips() { return text("Seat_2/Label_Chip_"); }
};

// Player 2 and Banker 3 of clubs, then fours: Banker wins 7 to 6, with two new clover ranks.
const std::initializer_list<PlayingCard> kTwoClovers{{3, 2}, {3, 3}, {0, 4}, {1, 4}};

// Follows one mission from fee to reward. Ten ranks are given beforehand, the first hand adds the
// 2 and the 3, and the second brings the king as the thirteenth.
TEST(CollectionMissions, ACloverAtALevelTwoTableFliesItsRanksPaysAndOpensTheHeart) {
    MissionTable game;
    game.tap("Button_Collection");
    game.expect("Row_0/Button_Fee");
    EXPECT_FALSE(game.sees("Row_1/Button_Fee")) << "the heart waits for the clover";
    game.tap("Row_0/Button_Fee");
    game.tap("BTN_Yes");
    game.waitUntil([&] { return game.account().chips == UserInfoManager::Instance().Chip_; }, "the fee");
    EXPECT_EQ(UserInfoManager::Instance().Chip_, 5'000'000 - kStartFee);
    game.tap("Root_/BTN_Close");

    // When each rank's effect first shows, by its rank.
    std::map<std::string, double> risen;
    // Runs after every frame because an effect is visible only for a while; looking now and then
    // could miss it or get its time wrong.
    game.afterEachFrame = [&] {
        const Node& panel = openTable<InGameManager>()->Panel_CollectionMission_->node();
        for (const auto& effect : panel.allInChildren<CollectionMission_LabelEffect>()) {
            const std::string rank = ui::Layout(effect->node()).find<ui::Label>("Label_Value_1")->text();
            // Keeps the first sighting: an effect is seen again in many frames, and try_emplace
            // leaves an existing time alone.
            risen.try_emplace(rank, engine::gameClock().now());
        }
    };
    // Index 0 is the ace, so these are the ace and the 4 to the queen. Missing are 1, 2 and 12:
    // the 2, the 3 and the king.
    game.collectBeforehand({0, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    game.waitUntil([&] { return risen.size() == 10; }, "the ranks collected before", 30);
    // The old effects have to be gone before the map is cleared, or the next frame would record
    // them again.
    game.expectGone("Label_CollectionMissionEffect");
    risen.clear();
    game.playHand(kTwoClovers);
    game.waitUntil([&] { return risen.size() == 2; }, "both ranks");
    game.afterEachFrame = {};
    // The map is sorted and has to match exactly, so the two fours of the hand, which are not
    // clubs, must not have raised anything.
    EXPECT_THAT(risen, testing::ElementsAre(testing::Key("2"), testing::Key("3")));
    // The ranks rise one after the other, two seconds apart on the game's clock, with a little
    // slack for the length of a frame.
    EXPECT_NEAR(risen["3"] - risen["2"], 2, 0.05);
    EXPECT_EQ(game.text("Label_ContinuousWins_Count_"), "1") << "a Banker win starts the streak";

    // One second above the mark, so the countdown is seen passing from 02:00 in the first colour
    // to 01:59 in the second.
    game.missions().setSecondsLeft(game.server().session(), kCloverOfLevel2, 121);
    game.waitUntil([&] { return game.raw("Info_/Label_TimeValue_") == "[059f00]02:00"; }, "two minutes");
    game.waitUntil([&] { return game.raw("Info_/Label_TimeValue_") == "[ff17ff]01:59"; }, "pink from 119 s");

    // Player's king of clubs and a six stand on 6; Banker's 3 and 4 make 7.
    game.playHand({{3, 13}, {0, 3}, {1, 6}, {2, 4}});
    game.expect(tr(STRING_NUMBER::CM_SUCCEED, tr(STRING_NUMBER::WORD_CLOVER)));
    game.tap("Button_Collection");
    game.tap("Row_0/Button_Reward");
    // The waiting circle is up while the reply is outstanding; once it has gone, the client's
    // chips can be compared with the server's.
    game.waitUntil([] { return !PopupManager::GetInst()->IsShowWaitCircle(); }, "the reward");
    EXPECT_EQ(UserInfoManager::Instance().Chip_, game.account().chips);
    game.waitUntil([&] { return game.seatChips() == ConstFunctions::GetStringWith3Dot(game.account().chips); },
                   "the seat's chips");
    game.expect("Row_1/Button_Fee");
    // The heart is now on offer but has not been started, so it must not be marked as active.
    EXPECT_FALSE(game.sees("Row_1/Active_"));
}

}  // namespace
}  // namespace zelk::test

namespace zelk::test {
namespace {

TEST_P(Shots, CollectionMissionsAtABaccaratTable) {
    MissionTable game(inLanguage());
    game.tap("Button_Collection");
    game.shot("missions_panel");
    game.tap("Row_0/Button_Fee");
    game.shot("missions_ask_start");
    game.tap("BTN_Yes");
    game.waitUntil([] { return !PopupManager::GetInst()->IsShowWaitCircle(); }, "the start");
    game.shot("missions_running");
    game.tap("Root_/BTN_Close");
    game.playHand(kTwoClovers);
    game.expect("Label_CollectionMissionEffect");
    game.shot("missions_rank_rising", 0.3);
    // All ranks but the 2 and the 3, which the hand just played has brought, so the suit is full.
    game.collectBeforehand({0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    // Writing the ranks directly does not pass through a hand, so the success is set by hand too
    // and then told to the client.
    game.missions().find(game.account(), kCloverOfLevel2)->Status_ = COLLECTION_MISSION_STATUS::SUCCEED;
    game.missions().tellUpdate(game.server().session(), *game.missions().find(game.account(), kCloverOfLevel2));
    game.expect(tr(STRING_NUMBER::CM_SUCCEED, tr(STRING_NUMBER::WORD_CLOVER)));
    game.shot("missions_suit_complete", 0.5);
    // The effect would lie over the panel in the next picture.
    game.expectGone("CollectionMissionEffect");
    game.tap("Button_Collection");
    game.shot("missions_reward_waiting");
    game.tap("Row_0/Button_Reward");
    game.shot("missions_reward_claimed", 0.6);
}

}  // namespace
}  // namespace zelk::test

namespace zelk::test {
namespace {

// The reward is booked when the server pays it; a reply lost with the connection leaves the player with what the
// server holds once the game has logged in again.
TEST(CollectionMissions, AClaimCutOffBeforeItsReplyEndsWithTheServersBalance) {
    MissionTable game;
    COLLECTION_MISSION_DATA* clover = game.missions().find(game.account(), kCloverOfLevel2);
    // The mission is completed on the server without a start or a hand, so no fee is taken and the
    // balance below changes by the reward alone.
    clover->Status_ = COLLECTION_MISSION_STATUS::SUCCEED;
    clover->ArrayStatus_.fill(1);
    game.missions().tellUpdate(game.server().session(), *clover);
    game.tap("Button_Collection");
    // Set before the claim is sent, so the server handles the claim and pays while its reply never
    // reaches the client.
    game.server().controls().withhold<SC_RST_COLLECTION_MISSION_REWARD>();
    const int64_t before = game.account().chips;
    game.tap("Row_0/Button_Reward");
    // The connection may be cut only after the payment; cut earlier, the claim might not have been
    // handled at all.
    game.waitUntil([&] { return game.account().chips > before; }, "the server's payment");
    game.server().dropConnections();
    game.expect(tr(STRING_NUMBER::CUT_CONNECTION_WILLL_TRY), 16);
    game.tapIfFree("BTN_OK");
    game.reachLobby();
    // Exactly one reward of 1,000,000: logging in again must neither lose it nor pay it a second
    // time.
    EXPECT_EQ(game.account().chips, before + 1'000'000);
    // The client never saw the reply, so its chips can only be right if the new login brought
    // them.
    EXPECT_EQ(UserInfoManager::Instance().Chip_, game.account().chips);
    EXPECT_EQ(game.text("Plate_Chip/Label_Money"), ConstFunctions::GetStringWith3Dot(game.account().chips));
    EXPECT_EQ(CollectionMissionManager::Instance().Get_CollectionMission(kCloverOfLevel2)->Mission_.Status_,
              COLLECTION_MISSION_STATUS::NONE)
        << "the list after the login says the reward was taken";
}

}  // namespace
}  // namespace zelk::test

namespace zelk::test {
namespace {

TEST(CollectionMissions, ATimedOutMissionIsExtendedForGemsOrCancelled) {
    MissionTable game;
    game.tap("Button_Collection");
    game.tap("Row_0/Button_Fee");
    game.tap("BTN_Yes");
    game.expect("Row_0/Button_Cancel");
    // Cuts the wait short: the mission fails within moments instead of after its full time.
    game.missions().setSecondsLeft(game.server().session(), kCloverOfLevel2, 1);
    game.expect(tr(STRING_NUMBER::CM_FAILED_TIME, tr(STRING_NUMBER::WORD_CLOVER)), 5);
    // The fee button now sells time: five minutes, with three extensions still to be had.
    EXPECT_EQ(game.text("Row_0/Label_FeeType_"), tr(STRING_NUMBER::CM_EXTEND_MIN, 5, 3));
    EXPECT_EQ(game.text("Row_0/Label_FeeValue_"), "5");

    const int64_t gems = game.account().gems;
    game.tap("Row_0/Button_Fee");
    // The question has to name the same price as the row did.
    EXPECT_EQ(game.text("Label_Value_"), "5");
    game.tap("BTN_Yes");
    // The full 05:00 shows for only a second, so it is polled for at once with a short limit.
    game.waitUntil([&] { return game.raw("Row_0/Label_TimeValue_") == "[059f00]05:00"; }, "five more minutes", 3);
    EXPECT_EQ(game.account().gems, gems - 5);
    EXPECT_EQ(UserInfoManager::Instance().Gem_, gems - 5);

    // Cancelled while running on bought time, to show that the 5 gems stay spent.
    game.tap("Row_0/Button_Cancel");
    game.tap("BTN_Yes");
    game.expect("Row_0/Button_Fee");
    EXPECT_EQ(game.missions().find(game.account(), kCloverOfLevel2)->Status_, COLLECTION_MISSION_STATUS::NONE);
    EXPECT_EQ(game.account().gems, gems - 5) << "a cancelled mission returns nothing";
}

// A streak's reward for the player's own seat is booked: the lobby shows the server's gems afterwards.
TEST(CollectionMissions, AStreaksGemsAreBookedForTheOwnSeat) {
    MissionTable game;
    // Five Banker wins in a row.
    for (int hand = 0; hand < 5; ++hand) game.playHand({{0, 2}, {1, 3}, {0, 4}, {1, 4}});
    game.expect("Panel_Dia_Effect_");
    EXPECT_EQ(game.text("Label_ContinuousWins_Count_"), "5");
    // The client's gems are compared here at the table, and again in the lobby, where the top bar
    // has to show them too.
    EXPECT_EQ(UserInfoManager::Instance().Gem_, game.account().gems);
    game.tap("BTN_Exit");
    game.tap("BTN_Lobby");
    game.reachLobby();
    const std::string held = ConstFunctions::GetChipsString(game.account().gems);
    // Polled, since the top bar may take a moment to follow the login to the lobby.
    game.waitUntil([&] { return game.text("UserInfo_/Label_Gem") == held; }, "the server's gems on the top bar", 10);
}

// Left failed for the ten minutes in which it could be extended, the mission ends and its suit can be started again.
TEST(CollectionMissions, AFailedMissionNotExtendedInTimeEnds) {
    MissionTable game;
    game.tap("Button_Collection");
    game.tap("Row_0/Button_Fee");
    game.tap("BTN_Yes");
    game.missions().setSecondsLeft(game.server().session(), kCloverOfLevel2, 1);
    game.expect(tr(STRING_NUMBER::CM_FAILED_TIME, tr(STRING_NUMBER::WORD_CLOVER)), 5);
    // 540 of the 600 seconds in which the mission can be extended, so the offer has to be there
    // still.
    game.wait(9 * 60);
    EXPECT_TRUE(game.sees("Row_0/Button_Fee")) << "still extendable";
    // Up to 70 seconds more makes 610, which takes the wait just past the ten minutes.
    game.waitUntil([] { return !CollectionMissionManager::Instance().isRunning(); }, "the mission's end", 70);
    EXPECT_EQ(game.missions().find(game.account(), kCloverOfLevel2)->Status_, COLLECTION_MISSION_STATUS::NONE);
    EXPECT_EQ(game.raw("Row_0/Label_FeeType_"),
              ui::format("[ffffff]{0}{1}", tr(STRING_NUMBER::WORD_MISSION), " " + tr(STRING_NUMBER::WORD_START)));
    // The row has to look as it did before the mission was first started, with nothing ticked from
    // the failed attempt.
    EXPECT_FALSE(game.sees("Row_0/Check_"));
    const int64_t chips = game.account().chips;
    game.tap("Row_0/Button_Fee");
    game.tap("BTN_Yes");
    game.expect("Row_0/Button_Cancel");
    // A new start pays the full fee again; the failed mission earns no discount.
    EXPECT_EQ(game.account().chips, chips - kStartFee);
}

// A mission whose three extensions are spent ends as soon as its time runs out again.
TEST(CollectionMissions, AMissionWithNoExtensionLeftEndsWhenItsTimeRunsOut) {
    MissionTable game;
    game.tap("Button_Collection");
    game.tap("Row_0/Button_Fee");
    game.tap("BTN_Yes");
    game.expect("Row_0/Button_Cancel");
    // Marks the extensions as used without buying them. It has to be in place before the time runs
    // out, because that is when the mission either waits to be extended or ends.
    game.missions().find(game.account(), kCloverOfLevel2)->ExtendCount_ = DEFINE_VAL::COLLECTION_MISSION_EXTEND_MAX;
    game.missions().setSecondsLeft(game.server().session(), kCloverOfLevel2, 1);
    game.expect(tr(STRING_NUMBER::CM_FAILED_TIME, tr(STRING_NUMBER::WORD_CLOVER)), 5);
    // Two seconds, against the ten minutes that a mission with extensions left would wait.
    game.waitUntil([] { return !CollectionMissionManager::Instance().isRunning(); }, "the mission's end", 2);
    game.expect("Row_0/Button_Fee");
    EXPECT_FALSE(game.sees("Row_0/Check_"));
}

}  // namespace
}  // namespace zelk::test

namespace zelk::test {
namespace {

// The goals window's collection tab: a mission started at a table counts down in the lobby.
TEST_P(Shots, TheLobbysCollectionTab) {
    Journey game(inLanguage());
    game.reachLobby();
    auto& missions = game.server().domain<practice::CollectionMissions>();
    COLLECTION_MISSION_DATA* clover = missions.find(game.server().session().account(), kCloverOfLevel2);
    // The mission is put together in the server's record as if it had been started at a table,
    // with the ace and the 7 collected.
    clover->Status_ = COLLECTION_MISSION_STATUS::RUNNING;
    clover->ArrayStatus_[0] = clover->ArrayStatus_[6] = 1;
    clover->StartGameType_ = 0;
    missions.setDeadline(game.server().session().account(), kCloverOfLevel2, 600);
    // The record was changed without telling the client, so the client is made to ask for the list
    // before the tab is opened.
    SendFunctions::ETC_Send_CollectionMissionList();
    game.wait(0.5);
    game.tap("BTN_Goal");
    game.tap("Tab_3");
    // The deadline of 600 seconds starts at 10:00, so any reading from 09:59 to 09:50 shows that
    // the clock is running.
    game.waitUntil([&] { return game.text("Row_0/Label_TimeValue_").starts_with("09:5"); }, "the lobby's countdown");
    game.shot("missions_lobby_tab");
}

}  // namespace
}  // namespace zelk::test

namespace zelk::test {
namespace {

TEST_P(Shots, CollectionMissionsAtABlackjackTable) {
    Journey game(inLanguage());
    game.reachLobby();
    game.enterTable(GAME_TYPE::BLACKJACK, Company::Others, 2);
    game.tap("Button_Collection");
    game.tap("Row_0/Button_Fee");
    game.tap("BTN_Yes");
    // The cancel button appears once the mission is running, so the picture does not catch the
    // panel before the server has answered.
    game.expect("Row_0/Button_Cancel");
    game.shot("missions_blackjack_panel");
    game.tap("Root_/BTN_Close");
    game.shot("missions_blackjack_button");
}

}  // namespace
}  // namespace zelk::test

namespace zelk::test {
namespace {

// At Blackjack the dealer's cards count as well as the player's own.
TEST(CollectionMissions, ABlackjackHandCollectsTheSuitFromBothSidesOfTheTable) {
    Journey game;
    game.reachLobby();
    game.enterTable(GAME_TYPE::BLACKJACK, Company::Others, 2);
    // The mission is started during betting, so it is running before the first card is dealt.
    BlackjackGame::reach(game, TABLE_STATE_BJ::BETTING);
    game.tap("Button_Collection");
    game.tap("Row_0/Button_Fee");
    game.tap("BTN_Yes");
    game.expect("Row_0/Button_Cancel");
    game.tap("Root_/BTN_Close");

    BlackjackGame::bet(game);
    // One club on each side: the 2 in the player's hand and the 5 in the dealer's. The 9 of hearts
    // and the king of diamonds are there to be ignored.
    BlackjackGame::deal(game, {{BlackjackGame::kMiddle, "2c 9h"}}, "5c Kd");
    BlackjackGame::act(game, "BTN_Stand");
    BlackjackGame::reach(game, TABLE_STATE_BJ::RESULT);
    // A lambda and not a stored value, so each call reads the server's ranks as they are at that
    // moment.
    const auto& ranks = [&] {
        return game.server()
            .domain<practice::CollectionMissions>()
            .find(game.server().session().account(), kCloverOfLevel2)
            ->ArrayStatus_;
    };
    // Ranks are counted from the ace at 0, so the 2 is at index 1 and the 5 at index 4.
    game.waitUntil([&] { return ranks()[1] == 1 && ranks()[4] == 1; }, "the two and the five of clubs");
    EXPECT_EQ(std::ranges::count(ranks(), 1), 2);
    game.waitUntil(
        [] {
            // Null as long as the client has no entry for the mission, so that is checked before
            // the ranks are read. The copy is awaited separately because the server's update
            // reaches it later.
            const CollectionMissionDataTime* kept =
                CollectionMissionManager::Instance().Get_CollectionMission(kCloverOfLevel2);
            return kept && kept->Mission_.ArrayStatus_[1] == 1 && kept->Mission_.ArrayStatus_[4] == 1;
        },
        "the client's copy");
}

}  // namespace
}  // namespace zelk::test
