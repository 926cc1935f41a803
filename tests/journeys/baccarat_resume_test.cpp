// Coming back to a Baccarat table in mid-game.

#include <gmock/gmock.h>

#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "journeys/baccarat_game.h"

namespace zelk::test {
namespace {

using enum TABLE_STATE;
using testing::IsEmpty;
using testing::SizeIs;

constexpr auto kSqueeze = CARD_OPEN_TYPE::SQUEEZE;

// Small enough for the seat to show every digit.
constexpr int64_t kPurse = 1'000'000;

// What a round of kSixCards looks like at one moment.
struct Sight {
    TABLE_STATE state;
    // Cards flat on the table; with the raised ones they make up all dealt so far, as in 4 + 1 = 5
    // during TS_SQUEEZE_PLAYER_SECOND.
    size_t lying;
    size_t raised;
    // The scores count opened cards only: the Player's goes from 4 to 9 when its third card opens,
    // not when that card is drawn.
    int player;
    int banker;
};

// Even a pause of a twentieth of a second must bring exactly one more sync request, so those
// already sent are counted first. The state must come through unchanged, with no mask or wait
// circle left over the table. The ASSERT ends only this helper, not the test that calls it.
void resumeIn(BaccaratGame& game, TABLE_STATE state) {
    game.reach(state);
    const size_t asked = game.sent<CS_BC_REQ_SYNC>().size();
    game.pause(0.05);
    game.wait(0.3);
    ASSERT_THAT(game.sent<CS_BC_REQ_SYNC>(), SizeIs(asked + 1));
    EXPECT_EQ(game.play().TABLE_STATE_, state);
    EXPECT_FALSE(game.sees("BlockMask_") || PopupManager::GetInst()->IsShowWaitCircle());
}

std::pair<int, int> scores() {
    return {BaccaratGame::play().Player_Number_, BaccaratGame::play().Banker_Number_};
}

void resumeAndExpect(BaccaratGame& game, const Sight& sight) {
    SCOPED_TRACE(testing::Message() << "state " << toInt(sight.state));
    resumeIn(game, sight.state);
    // A card that is slid open lies under a cover.
    const size_t objectsPerCard = game.play().CARD_OPEN_TYPE_ == CARD_OPEN_TYPE::SLIDE ? 2 : 1;
    EXPECT_THAT(game.cardsOn(GAME_LAYER::GAME_MAIN), SizeIs(sight.lying));
    // Two raised cards make 2 * 2 = 4 objects when slid and 2 * 1 = 2 when squeezed.
    EXPECT_THAT(game.cardsOn(GAME_LAYER::SQUEEZECARD), SizeIs(sight.raised * objectsPerCard));
    EXPECT_EQ(game.sees("Button_Open_1_"), sight.raised > 0);
    EXPECT_EQ(scores(), std::pair(sight.player, sight.banker));
    if (sight.player > 0) EXPECT_TRUE(game.sees("Sprite_Number_0"));
    // The callers lay one stake of 1,000 a round, and it must survive each resume from betting to
    // result.
    EXPECT_EQ(game.play().GetTotalBet(game.play().SeatIndex_), 1'000);
    EXPECT_EQ(game.sees("WinMark_0"), sight.state == TS_RESULT);
}

class BaccaratOpenedByHand : public testing::TestWithParam<CARD_OPEN_TYPE> {};
INSTANTIATE_TEST_SUITE_P(OpenTypes, BaccaratOpenedByHand, testing::Values(CARD_OPEN_TYPE::SLIDE, kSqueeze),
                         [](const auto& type) { return type.param == kSqueeze ? "Squeeze" : "Slide"; });

TEST_P(BaccaratOpenedByHand, ResumingRebuildsTheTableInEveryState) {
    struct Round {
        std::string_view side;
        std::vector<Sight> sights;
    };
    // A side that nobody has backed is not squeezed, so it takes two rounds to see every state.
    const Round rounds[] = {
        {"Player",
         {{TS_BETTING, 0, 0, 0, 0},
          {TS_CARD_DRAW_1, 4, 0, 0, 0},
          {TS_SQUEEZE_PLAYER, 2, 2, 0, 0},
          {TS_OPEN_PLAYER, 4, 0, 4, 0},
          {TS_OPEN_BANKER, 4, 0, 4, 3},
          {TS_CARD_DRAW_PLAYER_SECOND, 5, 0, 4, 3},
          {TS_SQUEEZE_PLAYER_SECOND, 4, 1, 4, 3},
          {TS_OPEN_PLAYER_SECOND, 5, 0, 9, 3}}},
        {"Banker",
         {{TS_SQUEEZE_BANKER, 2, 2, 4, 0},
          {TS_CARD_DRAW_BANKER_SECOND, 6, 0, 9, 3},
          {TS_SQUEEZE_BANKER_SECOND, 5, 1, 9, 3},
          {TS_OPEN_BANKER_SECOND, 6, 0, 9, 6},
          {TS_RESULT, 6, 0, 9, 6}}},
    };

    BaccaratGame game({.openType = GetParam()});
    resumeIn(game, TS_WAIT);
    resumeIn(game, TS_CUTTHEDECK);
    game.startWith(kPurse);

    // Both rounds use the same cards. Within a round the sights must follow the order of play,
    // since each resume carries on from the one before. Backing the Banker leaves the Player's
    // cards to open without the own seat, so that round's first sight already has the Player at 4.
    for (const Round& round : rounds) {
        game.bet(round.side);
        game.stack(kSixCards);
        for (const Sight& sight : round.sights) resumeAndExpect(game, sight);
        game.finishRound();
    }
    // The Player wins both rounds 9 to 6: the first stake gains 1,000 and the second, on the
    // Banker, loses 1,000.
    EXPECT_EQ(game.shownChips(), "1,000,000");
    EXPECT_THAT(game.play().ScoreBoard_.entries(), SizeIs(2));
}

TEST_P(BaccaratOpenedByHand, ResumingWithOneCardOpenLeavesTheOtherToOpen) {
    BaccaratGame game({.openType = GetParam()});
    game.bet("Player");
    game.deal(kSixCards);
    game.tap("Button_Open_2_");
    // The opened card has joined the two of the Banker on the table, and the score counts it
    // alone: 2 of the pair's 4.
    resumeAndExpect(game, {TS_SQUEEZE_PLAYER, 3, 1, 2, 0});
    EXPECT_FALSE(game.sees("Button_Open_2_"));

    game.tap("Button_Open_1_");
    game.wait(0.3);
    EXPECT_EQ(game.table().state(), TS_OPEN_PLAYER);
}

// Such a table turns its cards without leaving the states of dealing.
TEST(Baccarat, ResumingRebuildsATableThatOpensByItself) {
    const Sight sights[] = {
        {TS_CARD_DRAW_1, 4, 0, 0, 0},
        {TS_CARD_DRAW_1, 4, 0, 4, 0},
        {TS_CARD_DRAW_1, 4, 0, 4, 3},
        {TS_CARD_DRAW_PLAYER_SECOND, 5, 0, 4, 3},
        {TS_CARD_DRAW_PLAYER_SECOND, 5, 0, 9, 3},
        {TS_CARD_DRAW_BANKER_SECOND, 6, 0, 9, 3},
        {TS_CARD_DRAW_BANKER_SECOND, 6, 0, 9, 6},
    };
    BaccaratGame game({});
    game.startWith(kPurse);
    game.bet("Player");
    game.deal(kSixCards);
    for (const Sight& sight : sights) {
        // Several sights share a state, so only the scores tell when the next one has come. The
        // first, at 0 to 0, needs no wait.
        if (sight.player > 0)
            game.waitUntil([&] { return scores() == std::pair(sight.player, sight.banker); }, "the scores");
        resumeAndExpect(game, sight);
    }
    game.waitUntil([&] { return !game.sent<CS_BC_FINISH_ANI>().empty(); }, "the end of the result");
    EXPECT_EQ(UserInfoManager::Instance().Chip_, kPurse + 1'000);
    EXPECT_THAT(game.play().ScoreBoard_.entries(), SizeIs(1));
}

TEST(Baccarat, ACardWhoseOpeningWasMissedCountsInTheResult) {
    BaccaratGame game({.openType = kSqueeze});
    // Each sync now reports these two cards as merely drawn, even once the table has reached
    // TS_OPEN_BANKER. The client must still announce the Banker's win, 7 to 6.
    game.server().controls().rewrite<SC_TABLE_SYNC_DATA>([](SC_TABLE_SYNC_DATA& sync) {
        for (const int position : {1, 3}) sync.GameCard_[position].Status_ = CARD_STATE::DRAW;
    });
    game.bet("Tie");
    game.deal(kBankerSevenToSix);
    resumeIn(game, TS_OPEN_BANKER);
    game.expect(tr(STRING_NUMBER::BANKER_WIN), 10);
}

TEST(Baccarat, AGameKnownOnlyFromASyncJoinsTheRoadsAndLeavesTheDaysWinAlone) {
    BaccaratGame game({.shared = true});
    // An arbitrary mark: adding to the day's win or resetting it would change the number.
    UserInfoManager::Instance().WinChip_Daily_ = 777;
    // Without this message the client has only the sync to learn the game from, yet it must report
    // the end of its animation once and add the game to its roads.
    game.server().controls().withhold<SC_RST_GAME>();
    resumeIn(game, TS_CARD_DRAW_1);
    game.finishRound();
    EXPECT_THAT(game.sent<CS_BC_FINISH_ANI>(), SizeIs(1));
    EXPECT_EQ(UserInfoManager::Instance().WinChip_Daily_, 777);
    EXPECT_EQ(game.play().ScoreBoard_.Count_, game.table().scoreboard().Count_);
}

TEST(Baccarat, ALongPauseAndALostConnectionCostNothing) {
    BaccaratGame game({.openType = kSqueeze, .shared = true});
    game.startWith(kPurse);
    game.bet("Banker");
    game.deal(kBankerSevenToSix);
    game.pause(130);
    game.finishRound();
    // A winning Banker stake of 1,000 pays 950, after the 5% commission.
    EXPECT_EQ(game.shownChips(), "1,000,950");
    EXPECT_EQ(game.play().ScoreBoard_.Count_, game.table().scoreboard().Count_);

    game.bet("Banker");
    game.deal(kBankerSevenToSix);
    // Bound by reference before the connections drop, so that the check below reads the chips as
    // they stand after the second win: 2 * 950 = 1,900 above the purse.
    const practice::Account& account = game.server().session().account();
    game.server().dropConnections();
    game.pause(1);
    game.reachLobby();
    EXPECT_EQ(account.chips, kPurse + 1'900);
    EXPECT_EQ(UserInfoManager::Instance().Chip_, account.chips);
    game.enterTable(GAME_TYPE::BACCARAT, Company::Alone);
    game.reach(TS_BETTING);
    // Nothing of the round that was left behind may lie on the table entered anew.
    EXPECT_THAT(game.cardsOn(GAME_LAYER::GAME_MAIN), IsEmpty());
}

}  // namespace
}  // namespace zelk::test
