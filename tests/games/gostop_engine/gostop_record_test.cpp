/*
 * Checks how a pile scores and pays its debts, how a hand reuses its places, which play is picked
 * for an automatic seat and how the shoe hands out cards. Piles are built from identifiers and
 * scored without a game around them. Picking a play needs a floor as well, so that test borrows an
 * arranged table. The case tables put input beside expected outcome, and a failing row shows its
 * pile or its name.
 */
#include "games/gostop_engine/auto_play.h"
#include "table_fixture.h"

namespace zelk::gostop_test {
namespace {

GoStop_Record holding(const Ids& pile) {
    GoStop_Record record;
    for (const FLOWER_CARD& card : cards(pile)) record.AddCard_Got(card);
    record.Calc_Score();
    return record;
}

TEST(GoStopRecord, ScoresAPile) {
    // Many rows sit at a threshold: three brights give 3, but 2 when 45 is among them, and a fifth
    // animal brings the first point. In the last row the bonus cards count as 7 junk, 42 and 48 as
    // 2 each and 3 as 1, and these 12 score 3.
    const std::vector<std::pair<Ids, int>> cases{
        {{1, 9}, 0},
        {{1, 9, 45}, 2},
        {{1, 9, 29}, 3},
        {{1, 9, 29, 45}, 4},
        {{1, 9, 29, 41, 45}, 15},
        {{5, 13, 30}, 5},
        {{5, 13, 17, 21}, 0},
        {{5, 13, 17, 21, 33}, 1},
        {{2, 6, 10}, 3},
        {{14, 18, 26}, 3},
        {{22, 34, 38}, 3},
        {{2, 14, 22, 47}, 0},
        {{2, 6, 10, 14, 22, 47}, 5},
        {{49, 50, 51, 42}, 0},
        {{49, 50, 51, 42, 3}, 1},
        {{49, 50, 51, 42, 48, 3}, 3},
    };
    for (const auto& [pile, score] : cases) {
        EXPECT_EQ(holding(pile).Get_Total_Score(), score) << testing::PrintToString(pile);
    }
}

TEST(GoStopRecord, WeighsAnUndecidedKukssangCardBothWays) {
    // Four animals and 33 make five, worth 1, while the remaining junk adds up to 9 and scores
    // nothing. As junk 33 counts for 2, so 11 junk score 2 and the four animals left score 0.
    GoStop_Record record = holding({33, 17, 21, 25, 37, 49, 50, 51, 42});
    EXPECT_EQ(record.Get_Total_Score(), 1);
    EXPECT_EQ(record.TotalScore_Kuk_Pee_, 2);
    record.countKukssangAs(KUKSSANG_TYPE::SELECT_PEE);
    EXPECT_EQ(record.Get_Total_Score(), 2);
    EXPECT_EQ(record.TotalScore_Kuk_Pee_, 2);
}

TEST(GoStopRecord, GivesUpJunkAsNearToTheDebtAsItCan) {
    struct Case {
        Ids pile;
        int owed;
        Ids given;
    };
    // An exact payment is preferred, so {51, 42, 3} pays 1 with 3. Without one the pile overpays,
    // as 42 does for 1, and a pile worth less than the debt gives what it has.
    const std::vector<Case> cases{
        {{3}, 0, {}},
        {{1, 2, 5, 33}, 1, {}},
        {{51, 42, 3}, 1, {3}},
        {{51, 42}, 1, {42}},
        {{3, 4, 42}, 2, {42}},
        {{51, 3, 4}, 2, {3, 4}},
        {{3, 51}, 2, {51}},
        {{3}, 2, {3}},
        {{42, 48, 3}, 3, {48, 3}},
        {{42, 48}, 3, {42, 48}},
        {{3, 42, 51}, 3, {51}},
        {{3, 4, 7, 42}, 4, {42, 3, 4}},
    };
    for (const auto& [pile, owed, given] : cases) {
        EXPECT_EQ(ids(holding(pile).Get_Steal_Card(owed)), given) << owed << " from " << testing::PrintToString(pile);
    }
}

TEST(GoStopHand, ReusesThePlaceFreedLast) {
    GoStop_Hand hand;
    for (const FLOWER_CARD& card : cards({1, 2, 3, 4})) hand.AddCard_Hand(card);
    hand.DelCard_Hand(1);
    hand.DelCard_Hand(3);
    EXPECT_FALSE(hand.DelCard_Hand(0));
    for (const FLOWER_CARD& card : cards({10, 20, 30})) hand.AddCard_Hand(card);
    // Cards 1 and 3 freed places 0 and 2, so 10 goes into place 2, 20 into place 0 and 30 behind
    // the rest.
    EXPECT_EQ(ids(hand.CopyCard_Hand()), (Ids{20, 2, 10, 4, 30}));
}

TEST(GoStopAutoPlay, PicksInOrderOfLiking) {
    using enum GOSTOP_DRAW_TYPE;
    struct Case {
        const char* name;
        Ids floor;
        Ids hand;
        int emptyTurns;
        GOSTOP_DRAW_TYPE type;
        Ids played;
        Ids shaken;
    };
    const std::vector<Case> cases{
        {"capture before bomb", {4, 20}, {49, 1, 2, 3, 18, 17}, 1, NORMAL, {18}},
        {"bomb of three before bonus", {4}, {49, 1, 2, 3}, 1, BOMB, {1, 2, 3}},
        {"bonus card like one on the floor", {51, 20}, {9, 49, 17}, 0, NORMAL, {49}},
        {"bomb of two", {3, 4}, {9, 1, 2}, 0, BOMB, {1, 2}},
        {"bonus before empty turn", {}, {9, 50}, 1, NORMAL, {50}},
        {"empty turn before shake", {}, {1, 2, 3}, 1, EMPTY},
        {"shake", {}, {9, 2, 1, 3}, 0, NORMAL, {2}, {2, 1, 3}},
        {"first card", {}, {9, 2, 1}, 0, NORMAL, {9}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Table table;
        table.arrange({.floor = each.floor, .hand = each.hand});
        table.me().BomeTurnCount_ = each.emptyTurns;
        // In the first case 18 and 17 both match 20, and 18 is picked because it comes first in
        // the hand.
        const auto pick = auto_play::pickPlay(table.me(), table.engine.Board_).value();
        EXPECT_EQ(pick.type, each.type);
        EXPECT_EQ(ids(pick.cards), each.played);
        EXPECT_EQ(ids(pick.shaken), each.shaken);
    }
}

TEST(GoStopAutoPlay, GoesOnlyAgainstALowScoreAndWithCardsToPlay) {
    GoStop_Record record;
    record.Cards_Hand_.AddCard_Hand(flowerCard(1));
    // With one card in hand the answer is stop even against 0; with two, the limit lies between 2
    // and 3.
    EXPECT_EQ(auto_play::pickGoOrStop(record, 0), GOSTOP_RESULT::STOP);
    record.Cards_Hand_.AddCard_Hand(flowerCard(2));
    EXPECT_EQ(auto_play::pickGoOrStop(record, 2), GOSTOP_RESULT::GO);
    EXPECT_EQ(auto_play::pickGoOrStop(record, 3), GOSTOP_RESULT::STOP);
}

TEST(GoStopShoes, HandsOutEveryCardOnceEvenWhenMixedBetweenDraws) {
    Table table;
    GoStop_Shoes& deck = table.engine.Board_.Shoe_;
    // Identifier 0 leaves its place to the shuffle, so just the first and third cards are fixed.
    deck.stack({51, 0, 7});
    deck.Shuffle();
    EXPECT_EQ(deck.undrawnCards()[0].Identifier_, 51);
    EXPECT_EQ(deck.undrawnCards()[2].Identifier_, 7);

    std::set<int> seen;
    while (const auto card = deck.DrawCard_P(true)) EXPECT_TRUE(seen.insert(card->Identifier_).second);
    EXPECT_EQ(seen.size(), 51U);
}

}  // namespace
}  // namespace zelk::gostop_test
