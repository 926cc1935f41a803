/*
 * Checks the controls of a Baccarat table by comparing what is tapped with the requests the server
 * received and the bets the client holds. Each test sits down at its own table and first waits for
 * betting to open, since the controls are used in that state. The short waits after taps give a
 * request time to arrive before it is counted.
 */
#include "journeys/baccarat_game.h"
#include "journeys/shots.h"
#include "widgets/table/timer_button_shuffle.h"

namespace zelk::test {
namespace {

using enum BET_AREA;

TEST(BaccaratControlsJourney, DealIsRefusedWithoutABetAndPassCarriesNone) {
    BaccaratGame game({});
    game.reach(TABLE_STATE::TS_BETTING);
    game.tap("BTN_Deal");
    game.expect("The minimum bet is 1,000");
    EXPECT_TRUE(game.sent<CS_DEAL>().empty());

    game.tap("BTN_MaxBet_Player");
    game.tap("BTN_Pass");
    game.wait(0.2);
    // Only the pass arrives, as the refused deal sent nothing. Its amounts are all zero although
    // the maximum was staked just before.
    ASSERT_EQ(game.sent<CS_DEAL>().size(), 1u);
    EXPECT_EQ(game.sent<CS_DEAL>().back().BetType_, BET_TYPE::PASS);
    EXPECT_EQ(game.sent<CS_DEAL>().back().Betting_, AreaAmounts{});
}

TEST(BaccaratControlsJourney, TheMaximumButtonsStakeOnceAndThenOnlyChangeSides) {
    BaccaratGame game({});
    game.reach(TABLE_STATE::TS_BETTING);
    // The limit of the area or the player's chips, whichever is less: a limit of 50,000 with
    // 30,000 chips gives 30,000. It is read before the first tap, while nothing is staked.
    const int64_t most = std::min(game.play().Max_Bet_[toInt(BA_PLAYER)], game.serverChips());

    game.tap("BTN_MaxBet_Player");
    game.tap("BTN_MaxBet_Player");
    game.wait(0.2);
    ASSERT_EQ(game.sent<CS_BETTING>().size(), 1u);
    EXPECT_EQ(game.ownBet(BA_PLAYER), most);
    EXPECT_EQ(game.text("Sprite_ClearSame_"), "Clear");

    game.tap("BTN_MaxBet_Banker");
    game.wait(0.2);
    // The stake moves from Player to Banker; it is not added a second time.
    EXPECT_EQ(game.sent<CS_BETTING>().back().Betting_, (AreaAmounts{0, most}));

    EXPECT_FALSE(game.sees("Sprite_ClearDouble_"));
    EXPECT_EQ(game.expect("Sprite_ClearSame_/Text").position().x, 136) << "the caption is centred on the wider face";
    game.tap("Sprite_ClearSame_");
    game.wait(0.2);
    EXPECT_EQ(game.sent<CS_BETTING>().back().Betting_, AreaAmounts{});
    EXPECT_EQ(game.text("Sprite_ClearSame_"), "Rebet");
}

TEST(BaccaratControlsJourney, AChipDroppedOnTheFeltIsStakedAndChosen) {
    BaccaratGame game({});
    game.reach(TABLE_STATE::TS_BETTING);
    // Press, move and release are separate steps because the chip has to be carried from its
    // button to the felt, where the release stakes it.
    game.press(game.pointOf("BTN_Chip_0"));
    game.moveTo(game.pointOf("Root_BetArea_/Place_2/Area_Banker"), 0.3);
    game.release();
    game.wait(0.2);
    EXPECT_EQ(game.ownBet(BA_BANKER), 1'000);
    EXPECT_EQ(game.play().SelectChips_, 1'000);
}

TEST(BaccaratControlsJourney, OneShuffleCanBeAskedForInAVisit) {
    BaccaratGame game({});
    game.reach(TABLE_STATE::TS_BETTING);
    Timer_Button_Shuffle& offer = *openTable<InGameManager>()->node().getInChildren<Timer_Button_Shuffle>();
    // Shown directly instead of waiting for the table to offer a shuffle.
    offer.Show(10);
    game.tap("Button_Shuffle");
    game.tap("Button_Shuffle_Remain");
    game.wait(0.2);
    ASSERT_EQ(game.sent<CS_BC_REQ_SHUFFLE>().size(), 1u);
    EXPECT_EQ(game.sent<CS_BC_REQ_SHUFFLE>().back().ShuffleType_, SHUFFLE_TYPE::ST_LEFTCOUNT);

    // Showing the offer again must leave the button hidden, because this visit's shuffle has
    // already been asked for.
    offer.Show(10);
    EXPECT_FALSE(game.sees("Button_Shuffle"));
}

}  // namespace

TEST_P(Shots, BaccaratControlsAndScoreboard) {
    BaccaratGame game({.shared = true}, inLanguage());
    game.reach(TABLE_STATE::TS_BETTING);
    game.tap("BTN_MaxBet_Player");
    game.shot("baccarat_controls", 2.5);

    game.deal(kSixCards);
    game.expect("Label_Total_Get_", 120);
    game.shot("baccarat_result_panel", 2.05);

    // The next round's betting brings the controls back before the screen changes shape.
    game.reach(TABLE_STATE::TS_BETTING);
    game.resize({1024, 768});
    game.shot("baccarat_controls_4x3", 1);
    game.tap("BTN_ScoreBoard");
    game.tap("BTN_Banker");
    game.shot("baccarat_preview_4x3", 0.1);
    game.back();
    game.resize({2400, 1080});
    game.shot("baccarat_controls_20x9", 1);
}

}  // namespace zelk::test
