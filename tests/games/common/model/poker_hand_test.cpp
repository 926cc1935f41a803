/*
 * Runs the seven-card and the Hold'em hand evaluators over the same card lists, checking the rank,
 * the cards listed as used and the displayed name. Cards are written as text, put in one by one
 * and rated by Estimate, on whose result the getters depend. The two games part ways over ace to
 * five, which has a table for each. The last tests cover refused input and the editing of a
 * Hold'em hand.
 */
#include <gtest/gtest.h>

#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "games/holdem/model/poker_hand_hd.h"
#include "games/poker/model/poker_hand_pk.h"
#include "support/playing_cards.h"

namespace zelk {
namespace {

using enum HandClass;
using enum STRING_NUMBER;

// A failed Estimate is reported but does not stop the test, so the comparisons after it may fail
// as well.
template <class Hand>
Hand estimated(const std::string& cards) {
    Hand hand;
    for (const PlayingCard card : test::cardsOf(cards)) hand.PutCard(card);
    EXPECT_TRUE(hand.Estimate()) << cards;
    return hand;
}

// The rank holds the class, then the values that decide between equals, and in many classes a suit
// at the end, with diamonds 1, hearts 2 and clubs 3. Values left out are zero.
struct Case {
    std::string cards;
    PokerHandRank rank;
    std::string used;
    std::string namePrefix;
    STRING_NUMBER word;
};

template <class Hand>
void expectHands(const std::vector<Case>& cases) {
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.cards);
        const Hand hand = estimated<Hand>(expected.cards);
        EXPECT_EQ(hand.m_high_rank, expected.rank);
        EXPECT_EQ(test::textOf(hand.card_use_list()), expected.used);
        EXPECT_EQ(hand.GetJokboString(), expected.namePrefix + tr(expected.word));
    }
}

TEST(PokerHand, BothGamesRankListAndNameTheBestFive) {
    // An ace-high straight carries 13 as its second value and other straights here 0. Hands of
    // fewer than five cards are rated too, and a missing card such as "-s" counts neither in the
    // rank nor in the list.
    const std::vector<Case> cases{
        {"9h Th Jh Qh Kh Ah As", {ROYAL_STRAIGHT_FLUSH, 14, 2}, "Ah Kh Qh Jh Th", "♥ ", WORD_ROYAL_STRAIGHT_FLUSH},
        {"5d 6d 7d 8d 9d Td Js", {STRAIGHT_FLUSH, 10, 1}, "Td 9d 8d 7d 6d", "10 ", WORD_STRAIGHT_FLUSH},
        {"9c 9h 9d 9s Kc Kh Kd", {FOUR_OF_A_KIND, 9, 13}, "9s 9d 9h 9c Kd", "9 ", WORD_FOUR_OF_A_KIND},
        {"As Ad Ah Ac", {FOUR_OF_A_KIND, 14}, "As Ad Ah Ac", "A ", WORD_FOUR_OF_A_KIND},
        {"5s 5d 5h Ks Kd Kc 2s", {FULL_HOUSE, 13, 5}, "Ks Kd Kc 5s 5d 5h", "K,5 ", WORD_FULL_HOUSE},
        {"2c 5c 6c 7c 8c Ac 9d", {FLUSH, 14, 8, 7, 6, 5, 3}, "Ac 8c 7c 6c 5c", "A ", WORD_FLUSH},
        {"Td Js Qh Kc Ah 2s 2d", {STRAIGHT, 14, 13, 2}, "Ah Kc Qh Js Td", "A ", WORD_STRAIGHT},
        {"4s 5d 6h 7c 8h 8d 3s", {STRAIGHT, 8, 0, 2}, "8d 7c 6h 5d 4s", "8 ", WORD_STRAIGHT},
        {"7s 7d 7h", {THREE_OF_A_KIND, 7}, "7s 7d 7h", "7 ", WORD_THREE_OF_A_KIND},
        {"7s 7d 7h 2c Js Ac", {THREE_OF_A_KIND, 7, 14, 11}, "7s 7d 7h Ac Js", "7 ", WORD_THREE_OF_A_KIND},
        {"As Ah Ks Kd Qh Qc 2d", {TWO_PAIR, 14, 13, 12, 2}, "As Ah Ks Kd Qh", "A,K ", WORD_TWO_PAIR},
        {"Jd Jc 2s 4h 9s Kd", {ONE_PAIR, 11, 13, 9, 4, 3}, "Jd Jc Kd 9s 4h", "J ", WORD_ONE_PAIR},
        {"Ks Ad 2h 3c 4s", {HIGH_CARD, 14, 13, 4, 3, 2, 1}, "Ad Ks 4s 3c 2h", "A ", WORD_HIGH_CARD},
        {"3s Qh -s", {HIGH_CARD, 12, 3, 0, 0, 0, 2}, "Qh 3s", "Q ", WORD_HIGH_CARD},
        // The placeholders of face-down cards are all the ace of spades.
        {"As As 3d 9h", {HIGH_CARD, 14, 9, 3}, "As 9h 3d", "A ", WORD_HIGH_CARD},
    };
    expectHands<PokerHand_PK>(cases);
    expectHands<PokerHand_HD>(cases);
}

TEST(PokerHand, AceToFiveIsTheSecondBestStraightInSevenCard) {
    // Both hands also hold a straight up to the six, but here ace to five beats it. The rank says
    // so with 14 and then 5, which lies between king-high's 13 and ace-high's 14 and 13.
    expectHands<PokerHand_PK>({
        {"Ad 2s 3h 4c 5s 6d Kh", {STRAIGHT, 14, 5, 1}, "Ad 2s 3h 4c 5s", "", WORD_BACK_STRAIGHT},
        {"Ah 2h 3h 4h 5h 6h 9s", {STRAIGHT_FLUSH, 14, 2}, "Ah 2h 3h 4h 5h", "", WORD_BACK_STRAIGHT_FLUSH},
    });
    const PokerHandRank back = estimated<PokerHand_PK>("As 2d 3h 4c 5s").m_high_rank;
    EXPECT_TRUE(estimated<PokerHand_PK>("9s Td Jh Qc Kc").m_high_rank.LessThan(back));
    EXPECT_TRUE(back.LessThan(estimated<PokerHand_PK>("Td Jh Qc Kc As").m_high_rank));
    // LessThan must be strict, so a rank is not below itself.
    EXPECT_FALSE(back.LessThan(back));
}

TEST(PokerHand, AceToFiveIsTheLowestStraightInHoldem) {
    // In this game the ace counts low: the five leads, the ace is listed last, and a six in the
    // hand makes the better straight.
    expectHands<PokerHand_HD>({
        {"Ad 2s 3h 4c 5c", {STRAIGHT, 5, 0, 3}, "5c 4c 3h 2s Ad", "5 ", WORD_STRAIGHT},
        {"Ad 2s 3h 4c 5s 6d", {STRAIGHT, 6, 0, 1}, "6d 5s 4c 3h 2s", "6 ", WORD_STRAIGHT},
        {"Ah 2h 3h 4h 5h", {STRAIGHT_FLUSH, 5, 2}, "5h 4h 3h 2h Ah", "5 ", WORD_STRAIGHT_FLUSH},
    });
}

TEST(PokerHand, RefusesAnEmptyHandOrAnImpossibleCardAndKeepsItsRank) {
    EXPECT_FALSE(PokerHand_PK().Estimate());
    // Card numbers end at 13 and suits at 3, so these break one bound, the other, or both.
    for (const PlayingCard bad : {PlayingCard{0, 14}, PlayingCard{4, 5}, PlayingCard{100, 100}}) {
        auto hand = estimated<PokerHand_HD>("Ks Kd");
        hand.PutCard(bad);
        EXPECT_FALSE(hand.Estimate());
        // The earlier pair of kings stays readable after the refusal.
        EXPECT_EQ(hand.GetHighRank(), ONE_PAIR);
        EXPECT_EQ(hand.GetJokboTop(), 13);
    }
}

TEST(PokerHand, HoldemEditsItsCardsAndReadsThemWithTheAceLow) {
    auto hand = estimated<PokerHand_HD>("As 9d 9h 4c");
    PokerHandRank low;
    ASSERT_TRUE(hand.CheckHighCardInLowRule(low));
    // The low reading ignores the pair: the hand is a high card led by the nine, not by the ace.
    EXPECT_EQ(low, (PokerHandRank{HIGH_CARD, 9, 4, 2}));

    PlayingCard card;
    // Four cards have the indexes 0 to 3, so 4 is refused by reading and swapping alike.
    EXPECT_FALSE(hand.GetCard(4, card));
    EXPECT_FALSE(hand.SwapCard(0, 4));
    EXPECT_TRUE(hand.SwapCard(0, 3));
    // After the swap the order is 4c 9d 9h As, so index 1 is the 9d. Deleting the king, which is
    // not held, changes nothing.
    hand.DelCard(hand.GetCard(1));
    hand.DelCard(PlayingCard{3, 13});
    EXPECT_EQ(test::textOf(hand.card_list()), "4c 9h As");

    hand.Clear();
    EXPECT_FALSE(hand.CheckHighCardInLowRule(low));
}

}  // namespace
}  // namespace zelk
