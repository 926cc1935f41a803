/*
 * Checks the fast hand evaluator and the odds built on it against slower ways to the same answer.
 * The evaluator is compared with PokerHand_HD, first by class counts and then by order. The
 * counting functions are then compared with plain enumeration that uses the evaluator, so a fault
 * in it can show up in the later tests too. The last tests go through OddsCalc, which takes cards
 * as text and gives percentages, and cover ties, dead cards and input it must refuse.
 */
#include "games/holdem/model/hand_odds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "engine/core/log.h"
#include "games/holdem/model/odds_calc.h"
#include "games/holdem/model/poker_hand_hd.h"
#include "games/holdem/model/starting_hands.h"

namespace zelk::odds {
namespace {

using testing::ElementsAre;

// The result refers into hand and is overwritten by the next call with the same hand, so copy it
// to keep it.
const PokerHandRank& rankOf(PokerHand_HD& hand, CardSet cards) {
    hand.Clear();
    for (; cards != 0; cards &= cards - 1) {
        const int bit = std::countr_zero(cards);
        // A set counts ranks from the deuce at 0 to the ace at 12, while PutCard takes the ace as
        // 1: rank 0 becomes 2, 11 becomes 13 and 12 becomes 1.
        hand.PutCard({static_cast<uint8_t>(bit / kSuitStride), static_cast<uint8_t>((bit % kSuitStride + 1) % 13 + 1)});
    }
    hand.Estimate();
    return hand.m_high_rank;
}

// The rank without the shape that its last tie-break holds, which Hold'em does not play.
PokerHandRank withoutShape(PokerHandRank rank) {
    switch (rank.m_major_rank) {
        case HandClass::ROYAL_STRAIGHT_FLUSH:
        case HandClass::STRAIGHT_FLUSH: rank.m_minor_rank2 = 0; break;
        case HandClass::STRAIGHT: rank.m_minor_rank3 = 0; break;
        case HandClass::TWO_PAIR: rank.m_minor_rank4 = 0; break;
        case HandClass::ONE_PAIR: rank.m_minor_rank5 = 0; break;
        default: rank.m_minor_rank6 = 0;
    }
    return rank;
}

void tally(Outcomes& outcomes, HandValue mine, HandValue bestOther) {
    ++(mine > bestOther ? outcomes.wins : mine == bestOther ? outcomes.ties : outcomes.losses);
}

TEST(HandOdds, BothEvaluatorsGiveTheKnownCountsOverAllFiveCardHands) {
    int byValue[10]{};
    int byRank[10]{};
    PokerHand_HD hand;
    forEachCardSet(5, 0, 0, [&](CardSet cards) {
        ++byValue[static_cast<int>(classOf(evaluate(cards)))];
        ++byRank[static_cast<int>(rankOf(hand, cards).m_major_rank)];
    });
    // Each row adds up to the 2,598,960 five-card hands. The 40 straight flushes here are split
    // below into 36 and 4 royal ones.
    EXPECT_THAT(byValue, ElementsAre(1302540, 1098240, 123552, 54912, 10200, 5108, 3744, 624, 40, 0));
    EXPECT_THAT(byRank, ElementsAre(1302540, 1098240, 123552, 54912, 10200, 5108, 3744, 624, 36, 4));
}

TEST(HandOdds, BothEvaluatorsPutSevenCardHandsInTheSameOrder) {
    std::mt19937 random(7);
    std::set<std::pair<HandValue, PokerHandRank>> seen;
    PokerHand_HD hand;
    for (int i = 0; i < 30'000; ++i) {
        // Short decks make the rare classes common.
        const int ranks = 5 + i % 9;
        // With 5 to 13 ranks and 2 to 4 suits the smallest deck has 10 cards, enough for the seven
        // distinct ones the loop waits for.
        const int suits = 2 + i / 9 % 3;
        const int lowest = static_cast<int>(random() % kRankCount);
        CardSet cards = 0;
        while (std::popcount(cards) < 7) cards |= cardAt((lowest + random() % ranks) % kRankCount, random() % suits);
        seen.emplace(evaluate(cards), withoutShape(rankOf(hand, cards)));
    }
    // The set is sorted by value and then by rank, so both must rise strictly from each entry to
    // the next. Equal values with different ranks, or ranks that stall or fall, mean that the
    // evaluators disagree.
    const auto disagree = [](const auto& a, const auto& b) { return a.first == b.first || a.second >= b.second; };
    EXPECT_EQ(std::ranges::adjacent_find(seen, disagree), seen.end());
}

TEST(HandOdds, CountsAgainstOneHandMatchGoingPairByPair) {
    // The flops are the ones where the most flushes are possible, in one suit and in two.
    for (const auto [handText, boardText] : {std::pair{"As Kc", "9d 6d 2d"},
                                             {"As Ks", "Ad Qs 2d"},
                                             {"7h 8h", "9h Th 2h"},
                                             {"As Kd", "Qs Js 2d 2c"},
                                             {"5c 5d", "Ac Kc 9c 3c"},
                                             {"2s 7d", "3s 4s 5s 6s 9s"}}) {
        const CardSet hand = parseCards(handText);
        Outcomes expected;
        forEachCardSet(kBoardSize, parseCards(boardText), hand, [&](CardSet board) {
            const HandValue mine = evaluate(hand | board);
            // The board is passed as the fixed part, so theirs already holds it along with two
            // further cards. A flop gives 1,081 boards with 990 opposing pairs each.
            forEachCardSet(kBoardSize + kPocketSize, board, hand,
                           [&](CardSet theirs) { tally(expected, mine, evaluate(theirs)); });
        });
        EXPECT_EQ(countAgainstOneHand(hand, parseCards(boardText)), expected) << handText << " on " << boardText;
    }
}

TEST(HandOdds, ShowdownCountsMatchGoingBoardByBoard) {
    const std::array hands{parseCards("As Ks"), parseCards("Ad Kh"), parseCards("7h 8h")};
    // Twenty dead cards and the six in the hands leave 26, which keeps the empty board down to
    // 65,780 run-outs.
    const CardSet dead = parseCards("2s 2d 2h 2c 3s 3d 3c 4d 4h 4c 5s 5d 5c 6d 6c 9d 9c Tc Jd Qc");
    for (const char* boardText : {"", "Qs Th 9h", "Qs Th 9h 4s", "Qs Js Th 7c 8c"}) {
        std::vector<Outcomes> expected(hands.size());
        forEachCardSet(kBoardSize, parseCards(boardText), hands[0] | hands[1] | hands[2] | dead, [&](CardSet board) {
            const HandValue values[]{evaluate(hands[0] | board), evaluate(hands[1] | board),
                                     evaluate(hands[2] | board)};
            for (int i = 0; i < 3; ++i)
                tally(expected[i], values[i], std::max(values[(i + 1) % 3], values[(i + 2) % 3]));
        });
        EXPECT_EQ(countShowdowns(hands, parseCards(boardText), dead), expected) << boardText;
    }
}

TEST(HandOdds, EveryStartingHandHasAPlaceOfItsOwn) {
    std::set<int> places;
    forEachCardSet(kPocketSize, 0, 0, [&](CardSet hand) { places.insert(startingHandIndex(hand)); });
    // Together with the highest index below, this leaves no gap in the numbering as long as no
    // index is negative.
    EXPECT_EQ(places.size(), kStartingHandCount);
    EXPECT_EQ(*places.rbegin(), kStartingHandCount - 1);

    EXPECT_EQ(OddsCalc::GetScore_PocketHand169TYpe("asad"), 100);
    EXPECT_EQ(OddsCalc::GetScore_PocketHand169TYpe("2h3c"), 0);
    EXPECT_GT(OddsCalc::GetScore_PocketHand169TYpe("10hjh"), OddsCalc::GetScore_PocketHand169TYpe("10hjc"));
}

TEST(OddsCalc, RatesAHandAgainstOneOther) {
    EXPECT_NEAR(OddsCalc::GetWinRate_Without_Player("As Ks", "ad Qs 2d"), 86.57, 0.005);
    EXPECT_EQ(OddsCalc::GetWinRate_Without_Player("asks", "qsjs10s2d3c"), 100);
    // The board is a royal flush that everyone plays, so each showdown is a tie, and a tie counts
    // half.
    EXPECT_EQ(OddsCalc::GetWinRate_Without_Player("2d3c", "asksqsjs10s"), 50);
}

// Each player still in the hand is one more hand to beat; one is the exact rate, and the same cards give the same
// figure each time.
TEST(OddsCalc, RatesAHandAgainstThePlayersStillIn) {
    const float one = OddsCalc::GetWinRate_Against_Players("As Ks", "ad Qs 2d", 1);
    const float two = OddsCalc::GetWinRate_Against_Players("As Ks", "ad Qs 2d", 2);
    const float five = OddsCalc::GetWinRate_Against_Players("As Ks", "ad Qs 2d", 5);
    EXPECT_EQ(one, OddsCalc::GetWinRate_Without_Player("As Ks", "ad Qs 2d"));
    // Near the chance of beating two hands dealt apart, 86.57% squared.
    EXPECT_NEAR(two, 75, 2.5);
    EXPECT_LT(five, two);
    EXPECT_EQ(two, OddsCalc::GetWinRate_Against_Players("As Ks", "ad Qs 2d", 2));
    EXPECT_EQ(OddsCalc::GetWinRate_Against_Players("asks", "qsjs10s2d3c", 8), 100);
    EXPECT_EQ(OddsCalc::GetWinRate_Against_Players("2d3c", "asksqsjs10s", 4), 50);
    // No flop yet, or more players than the deck can deal to.
    EXPECT_EQ(OddsCalc::GetWinRate_Against_Players("asks", "", 2), 0);
    // The hand and flop leave 47 cards, but 23 players and two more board cards would need 48.
    EXPECT_EQ(OddsCalc::GetWinRate_Against_Players("asks", "2d3d4d", 23), 0);
}

TEST(OddsCalc, RatesTheLiveHandsByTheirSeats) {
    // Two kings are left among the 44 cards, and the dead cards hold one of them.
    const std::array<std::string, 9> seats{"", "asad", "", "", "", "", "", "kskd", ""};
    const auto rates = OddsCalc::Holdem_OddsCalc(seats, "kh3c", "2c7d9hjs");
    // Without the two dead cards 42 rivers remain. Only the king of clubs wins for the kings, and
    // the other 41 win for the aces; empty seats keep their places with 0.
    EXPECT_THAT(rates, ElementsAre(0, testing::FloatEq(4100.0F / 42), 0, 0, 0, 0, 0, testing::FloatEq(100.0F / 42), 0));
}

TEST(OddsCalc, LogsAndRatesZeroWhenTheCardsMakeNoSense) {
    int complaints = 0;
    const log::Listener listener(
        [&](log::Level, std::string_view line) { complaints += line.starts_with("Unable to process: "); });
    // In turn: no such rank, a stray letter, one card, three cards, the same card twice, a card of
    // the first seat and a card of the board.
    const std::vector<std::string> badHands{"1s2d", "asx", "ks", "kskdkh", "kdkd", "askd", "2c3c"};
    for (const std::string& bad : badHands) {
        const std::array<std::string, 3> seats{"asad", "", bad};
        // One bad hand sets the rate of the good one to 0 as well.
        EXPECT_THAT(OddsCalc::Holdem_OddsCalc(seats, "", "2c7d9h"), ElementsAre(0, 0, 0)) << bad;
    }
    EXPECT_EQ(OddsCalc::GetWinRate_Without_Player("asks", "as2d3d"), 0);
    EXPECT_EQ(OddsCalc::GetWinRate_Without_Player("asks", "2d3d4d5d6d7d"), 0);
    EXPECT_EQ(OddsCalc::GetScore_PocketHand169TYpe("as"), 0);
    // Each refused call complains exactly once: seven hands and the three calls above.
    EXPECT_EQ(complaints, badHands.size() + 3);
}

}  // namespace
}  // namespace zelk::odds
