/*
 * Checks the game history through its singleton and the saved preferences. Games go in through the
 * AddGame calls, are stored as text under numbered keys and come back by slot. A simulated restart
 * separates what was really written from what was only in memory. Tests that plant damaged text do
 * it before the restart, because loading happens there.
 */
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "games/baccarat/protocol/baccarat_types.h"
#include "platform/preferences.h"
#include "profile/history/history_info_manager.h"
#include "support/test_platform.h"

namespace zelk {
namespace {

using platform::preferences;

class History : public testing::Test {
protected:
    // The body runs before platform_ is destroyed, so the singletons go while the platform still
    // exists.
    ~History() override { destroySingletons(); }

    static HistoryInfoManager& afterRestart() {
        destroySingletons();
        HistoryInfoManager::Instance().LoadHistory();
        return HistoryInfoManager::Instance();
    }

    test::TestPlatform platform_;
};

TEST_F(History, KeepsTheLastThirtyGamesOnceEachAcrossARestart) {
    for (int game = 1; game <= 35; ++game) {
        HistoryInfoManager::Instance().AddGame(game, 1000, 1950, "010300130000", "020903010000");
        HistoryInfoManager::Instance().AddGame(game, 1, 1, "", "");
    }

    HistoryInfoManager& history = afterRestart();
    ASSERT_EQ(history.GetList_BC().size(), 30u);
    // Slots are reused in a ring: the 35th game lands in slot 34 % 30 = 4, while slot 5 still
    // holds game 6. The second AddGame with the same number takes no slot and leaves the first
    // cards in place.
    EXPECT_EQ(history.GetHistoryData_BC(4)->Seq_, 35);
    EXPECT_EQ(history.GetHistoryData_BC(5)->Seq_, 6);
    EXPECT_EQ(history.GetHistoryData_BC(0)->GetCard(BET_AREA::BA_BANKER, 1), (PlayingCard{3, 1}));
    EXPECT_FALSE(history.GetHistoryData_BC(0)->GetCard(BET_AREA::BA_PLAYER, 2));

    history.AddGame(36, 1, 1, "", "");
    EXPECT_EQ(history.GetHistoryData_BC(5)->Seq_, 36);
}

TEST_F(History, StoresAHandAsOneLine) {
    gameClock().setUnixNow(1'700'000'000);
    const PlayingCard hand[] = {{0, 13}, {1, 2}};
    const PlayingCard board[] = {{PlayingCard::kHidden, PlayingCard::kHidden}, {3, 11}};
    HistoryInfoManager::Instance().AddGame_HD(7001, 3000, -5, hand, board);

    // Each card takes four digits, the hand first and then the board; a hidden card is written as
    // 0000. So board[1] comes back as card 3.
    EXPECT_EQ(preferences().getString("History_HD000"), "7001:3000:-5:4:0013010200000311:63835597545");
    EXPECT_EQ(preferences().getInt("History_HD_Seq"), 1);
    EXPECT_EQ(afterRestart().GetHistoryData_HD(0)->GetCard(3), board[1]);
}

TEST_F(History, DamageCostsOnlyThatGameAndABadCardIsNoCard) {
    preferences().setString("History_BJ000", "1:2000:4000:20:0:18:5");
    preferences().setString("History_BJ001", "2:much:0:20:0:18:5");
    preferences().setString("History_PK000", "3:1:1:9:0914xx010001001:5");
    preferences().setInt("History_PK_Seq", -4);

    HistoryInfoManager& history = afterRestart();
    EXPECT_EQ(history.GetList_BJ().size(), 1u);
    EXPECT_FALSE(preferences().has("History_BJ000"));
    // Four characters make a card: 0914 is no valid card, xx01 is not a number, 0001 reads as {0,
    // 1}, and 001 is too short. Index 8 lies within the stated nine but past the text.
    for (const int index : {-1, 0, 1, 3, 8, 9}) EXPECT_FALSE(history.GetHistoryData_PK(0)->GetCard(index)) << index;
    EXPECT_EQ(history.GetHistoryData_PK(0)->GetCard(2), (PlayingCard{0, 1}));

    // A negative saved position counts as the start, so game 4 replaces game 3 in slot 0.
    history.AddGame_PK(4, 1, 1, {});
    EXPECT_EQ(history.GetHistoryData_PK(0)->Seq_, 4);
}

}  // namespace
}  // namespace zelk
