/*
 * Feeds hand-made server replies to the game centre manager and checks the state it keeps: current
 * dart game, game and bet histories, and the last game number of each. It also covers the helpers
 * that count betting seconds, format game numbers and map a wheel angle to a sector. Tests on the
 * fixture share one manager instance, which is destroyed after each test, so histories don't leak
 * from one to the next.
 */
#include "minigames/game_center/game_center_manager.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "foundation/app_signals.h"
#include "foundation/base_singleton.h"
#include "foundation/enums/reward_type.h"
#include "minigames/game_center/gc_widgets.h"
#include "minigames/game_center/panel_day_night.h"

namespace zelk {
namespace {

class GameCenterManagerTest : public testing::Test {
protected:
    ~GameCenterManagerTest() override { destroySingletons(); }

    GameCenterManager& manager = GameCenterManager::Instance();
};

// Builds the reply for one finished dart game. The next game and its end of betting derive from
// the number: game 7 announces game 8 and an end at 1'007. The default bet of 0 stands for a game
// the player sat out.
SC_GC_DART_GAME_RESULT result(int32_t game, DART_GAME_RESULT outcome, int64_t bet = 0, int64_t won = 0) {
    SC_GC_DART_GAME_RESULT record{.GameSeq_ = game,
                                  .ADDTIME_ = 9,
                                  .SpinSec_ = 10,
                                  .GameResult_ = outcome,
                                  .NextGameSeq_ = game + 1,
                                  .NextUnixBetEnd_ = 1'000 + game};
    // The slot carries its game number even when the bet is 0, so the number alone must not make
    // it a bet. The 777 is there to be noticed if the history copies it.
    record.BetData_[0] = {.GameSeq_ = game,
                          .BetType_ = DART_GAME_RESULT::BLACK,
                          .GameResult_ = outcome,
                          .RewardType_ = REWARD_TYPE::CHIP,
                          .BetValue_ = bet,
                          .GetValue_ = won,
                          .ResultValue_ = 777};
    return record;
}

// The seconds left to bet, whatever end of betting a reply sets, as far as a count of seconds goes either way.
TEST(GameCentreCountdown, AnEndOfBettingFarOffEitherWayCountsAsFarAsTheSecondsGo) {
    const engine::World world;
    gameClock().setUnixNow(1'000'000);
    EXPECT_EQ(gcSecondsLeft(1'000'100, 0), 100);
    EXPECT_EQ(gcSecondsLeft(1'000'100, 9), 100);
    EXPECT_EQ(gcSecondsLeft(std::numeric_limits<int64_t>::max(), 9), std::numeric_limits<int32_t>::max());
    // Taking the clock's 1'000'000 from the lowest int64 would overflow, so the answer has to stop
    // at the int32 end instead of wrapping to a positive count.
    EXPECT_EQ(gcSecondsLeft(std::numeric_limits<int64_t>::min(), -9), std::numeric_limits<int32_t>::min());
}

TEST_F(GameCenterManagerTest, AResultAdvancesTheGameAndAddsToBothHistoriesOnlyWithABet) {
    // The result record has no minimum bet, so this value must survive the update of the fields
    // around it.
    manager.SC_GC_DART_INFO_.MinBet_ = 10'000;
    manager.Receive_Dart_GameResult(result(7, DART_GAME_RESULT::WHITE));
    EXPECT_EQ(manager.SC_GC_DART_INFO_.GameSeq_, 8);
    EXPECT_EQ(manager.SC_GC_DART_INFO_.UnixBetEnd_, 1'007);
    EXPECT_EQ(manager.SC_GC_DART_INFO_.ADDTIME_, 9);
    EXPECT_EQ(manager.SC_GC_DART_INFO_.MinBet_, 10'000);
    ASSERT_EQ(manager.Dart_History_.size(), 1u);
    EXPECT_EQ(manager.DartLastGameSeq_, 7);
    EXPECT_TRUE(manager.Dart_BetHistory_.empty());
    EXPECT_EQ(manager.DartBetLastGameSeq_, 0);

    manager.Receive_Dart_GameResult(result(8, DART_GAME_RESULT::BLACK, 100'000, 200'000));
    ASSERT_EQ(manager.Dart_BetHistory_.size(), 1u);
    EXPECT_EQ(manager.Dart_BetHistory_[0].GetValue_, 200'000);
    // The copy leaves the balance out.
    EXPECT_EQ(manager.Dart_BetHistory_[0].ResultValue_, 0);
    EXPECT_EQ(manager.DartBetLastGameSeq_, 8);
}

TEST_F(GameCenterManagerTest, HistoriesKeepTheNewestUpToTheirLimits) {
    // Each game carries a bet of 1, so both histories receive all 51. The longer one keeps games 2
    // to 51, the shorter one 32 to 51, with the oldest in front.
    for (int game = 1; game <= 51; ++game) manager.Receive_Dart_GameResult(result(game, DART_GAME_RESULT::BLACK, 1));
    ASSERT_EQ(manager.Dart_History_.size(), 50u);
    EXPECT_EQ(manager.Dart_History_.front().GameSeq_, 2);
    ASSERT_EQ(manager.Dart_BetHistory_.size(), 20u);
    EXPECT_EQ(manager.Dart_BetHistory_.front().GameSeq_, 32);
}

TEST_F(GameCenterManagerTest, AGameHistoryStopsAtItsFirstEmptySlotAndABetHistorySkipsThem) {
    bool told = false;
    manager.on_DayNight_History_ = [&told] { return told = true; };
    SC_GC_DAYNIGHT_HISTORY games{};
    // Slot 0 is still empty, so reading stops before this game is reached. The callback is told
    // all the same, even with nothing to show.
    games.History_[1] = {.GameSeq_ = 5, .ResultType_ = DAYNIGHT_GAME_RESULT::DAY};
    manager.Receive_DayNight_History(games);
    EXPECT_TRUE(manager.DayNight_History_.empty());
    EXPECT_TRUE(told);

    games.History_[0] = {.GameSeq_ = 4, .ResultType_ = DAYNIGHT_GAME_RESULT::NIGHT};
    manager.Receive_DayNight_History(games);
    ASSERT_EQ(manager.DayNight_History_.size(), 2u);
    EXPECT_EQ(manager.DayNightLastGameSeq_, 5);

    // Newer first, with gaps.
    SC_GC_DAYNIGHT_BET_HISTORY bets{};
    // The reply lists game 9 before game 6 with two empty slots between them. The history turns
    // them round, oldest first, and the last game number is the newest, 9.
    bets.BetHistory_[0].GameSeq_ = 9;
    bets.BetHistory_[3].GameSeq_ = 6;
    manager.Receive_DayNight_BetHistory(bets);
    ASSERT_EQ(manager.DayNight_BetHistory_.size(), 2u);
    EXPECT_EQ(manager.DayNight_BetHistory_[0].GameSeq_, 6);
    EXPECT_EQ(manager.DayNightBetLastGameSeq_, 9);
}

TEST_F(GameCenterManagerTest, TheAccountsGamesGoWithItsLogOut) {
    manager.Receive_Dart_GameResult(result(3, DART_GAME_RESULT::BLACK, 10));
    // The checks follow at once, so the manager must clear its histories while the signal is being
    // emitted.
    appSignals().loggedOut.emit();
    EXPECT_TRUE(manager.Dart_History_.empty());
    EXPECT_TRUE(manager.Dart_BetHistory_.empty());
    EXPECT_EQ(manager.DartLastGameSeq_, 0);
    EXPECT_EQ(manager.DartBetLastGameSeq_, 0);
}

TEST_F(GameCenterManagerTest, CountsTheFirstFiveGamesAndShowsFourDigits) {
    manager.SC_RST_GC_INFO_.OnOff_[1] = 1;
    manager.SC_RST_GC_INFO_.OnOff_[2] = 2;
    // Index 5 is the sixth slot, so it stays out of the count. The value 2 at index 2 counts as on
    // just like a 1.
    manager.SC_RST_GC_INFO_.OnOff_[5] = 1;
    EXPECT_EQ(manager.Get_On_GameCount(), 2);
    EXPECT_EQ(GameCenterManager::Get_GameSeq(7), "0007");
    // Longer numbers keep their last four digits, so 20000 shows as four zeros.
    EXPECT_EQ(GameCenterManager::Get_GameSeq(20000), "0000");
    EXPECT_EQ(GameCenterManager::Get_GameSeq(12345), "2345");
}

TEST(DayNightWheel, SectorsAlternateFromNightWithBordersBetween) {
    struct Case {
        float angle;
        DAYNIGHT_GAME_RESULT sector;
    };
    // Each sector spans 45 degrees, even ones night and odd ones day. For example, 314 lies in the
    // seventh sector (270 to 315), which is night, and 316 in the eighth, which is day. A narrow
    // band around each multiple of 45 belongs to neither, and it wraps round at 0 and 360.
    for (const Case& c : {Case{0.5f, DAYNIGHT_GAME_RESULT::NONE}, Case{1, DAYNIGHT_GAME_RESULT::NIGHT},
                          Case{44, DAYNIGHT_GAME_RESULT::NIGHT}, Case{45, DAYNIGHT_GAME_RESULT::NONE},
                          Case{46, DAYNIGHT_GAME_RESULT::DAY}, Case{89, DAYNIGHT_GAME_RESULT::DAY},
                          Case{90, DAYNIGHT_GAME_RESULT::NONE}, Case{91, DAYNIGHT_GAME_RESULT::NIGHT},
                          Case{314, DAYNIGHT_GAME_RESULT::NIGHT}, Case{315, DAYNIGHT_GAME_RESULT::NONE},
                          Case{316, DAYNIGHT_GAME_RESULT::DAY}, Case{359, DAYNIGHT_GAME_RESULT::DAY},
                          Case{359.5f, DAYNIGHT_GAME_RESULT::NONE}}) {
        EXPECT_EQ(Panel_DayNight::Get_Now(c.angle), c.sector) << c.angle;
    }
}

}  // namespace
}  // namespace zelk
