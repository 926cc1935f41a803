/*
 * Checks the mark given to a player's number against the dealer's, and the score board that draws
 * one column per round. A shoe history fills the board at once; later rounds go into the panel's
 * score manager first and appear when Refresh is called with their index.
 */
#include "games/blackjack/view/panel_score_board_bj.h"

#include "engine/core/scenes.h"
#include "foundation/foundation_fixture.h"
#include "games/blackjack/model/score_info_manager_bj.h"
#include "journeys/shots.h"
#include "ui/label.h"
#include "ui/scroll_view.h"

namespace zelk {
namespace {

// Builds varied but repeatable rounds. In round index 8 the dealer has 100, the first player 16 +
// 24 % 8 = 16, the second 18 and the third 20. The third player has 0 in the first six rounds,
// which gives no mark.
blackjack::ShoeHistory historyOf(int rounds) {
    blackjack::ShoeHistory history;
    for (int round = 0; round < rounds; ++round) {
        history.History_Dealer_.Numberlist_[round] = round % 9 == 8 ? 100 : 17 + round % 7;
        history.History_Player_[0].Numberlist_[round] = 16 + round * 3 % 8;
        history.History_Player_[1].Numberlist_[round] = round % 5 == 2 ? 100 : 18 + round % 4;
        history.History_Player_[2].Numberlist_[round] = round < 6 ? 0 : 20;
    }
    return history;
}

TEST(BlackjackScoreMark, TheOrderOfTheTestsDecidesOverlaps) {
    using enum ScoreMark_BJ;
    // A player's 0 comes before everything, and the dealer's 100 beats even a player's 100. A
    // player over 21 is bust although the dealer's 24 is too.
    const std::tuple<uint8_t, uint8_t, ScoreMark_BJ> cases[] = {
        {100, 0, None}, {100, 100, Lose}, {24, 100, Blackjack}, {24, 23, Bust},
        {24, 18, Win},  {20, 20, Push},   {20, 19, Lose},       {20, 21, Win},
    };
    for (const auto& [dealer, player, mark] : cases) {
        // The unary plus widens uint8_t to int; without it the stream would print characters.
        EXPECT_EQ(scoreMarkOf(dealer, player), mark) << +dealer << " against " << +player;
    }
}

using BlackjackScoreBoard = test::WithFoundation;

TEST_F(BlackjackScoreBoard, RoundsFollowTheHistoryAndTheTwelfthScrollsToTheEnd) {
    auto& panel = engine::scenes().root().createChild().add<Panel_ScoreBoard_BJ>();
    const ui::Layout view(panel.node());
    const Node& columns = view.node("Grid_List_");
    const auto scroll = view.find<ui::ScrollView>("UIScrollView_");
    ScoreInfoManager_BJ& scores = panel.scores();

    panel.showHistory(historyOf(11));
    panel.Show();
    world.run(0.6);
    EXPECT_NEAR(scroll->offset().x, 0, 1);

    // The dealer's number comes first, then the three players: 18 wins against 24, 23 is bust and
    // 0 has no mark.
    scores.AddScoreInfo(24, 18, 23, 0);
    panel.Refresh(scores.GameIndex_);
    // Repeating an index, or passing one without a round, must add no column, so the count stays
    // at 12.
    panel.Refresh(scores.GameIndex_);
    panel.Refresh(40);
    ASSERT_EQ(columns.childCount(), 12);
    EXPECT_GT(scroll->offset().x, 100);
    const ui::Layout newest(columns.child(11));
    EXPECT_EQ(newest.find<ui::Label>("Label_Round")->text(), "12");
    EXPECT_EQ(newest.find<ui::Label>("Label_Number_")->text(), "24");
    EXPECT_TRUE(newest.find<ui::Sprite>("ScoreData_BJ_2")->sprite().ends_with("bust"));
    EXPECT_FALSE(newest.node("ScoreData_BJ_3/Type_").activeSelf());

    panel.Clear();
    EXPECT_EQ(columns.childCount(), 0);
    // Clearing the panel also resets the round index in its score manager.
    EXPECT_EQ(scores.GameIndex_, 0);
}

using test::Shots;

TEST_P(Shots, BlackjackScoreBoard) {
    test::Journey game(inLanguage());
    game.reachLobby();
    auto& panel = engine::scenes().root().createChild().add<Panel_ScoreBoard_BJ>();
    // Fourteen rounds are more than the board shows at once, so the picture catches it scrolled.
    panel.showHistory(historyOf(14));
    panel.Show();
    game.shot("blackjack_scoreboard_scrolled", 0.6);
    game.back();
    game.expectGone("Label_BJ_");
}

}  // namespace
}  // namespace zelk
