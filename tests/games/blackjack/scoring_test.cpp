// Blackjack totals as the rules give them, rather than the code: pips count as they stand, tens and court cards 10,
// and an ace 11 unless that would take the hand over 21, when it counts 1. A hand with an ace counted 11 is soft, so
// that another ten leaves its total where it was, only hard. Two cards of 21 are a blackjack, unless the hand came
// from a split; over 21 is bust.

#include <gtest/gtest.h>

#include "games/blackjack/model/bj_hand.h"
#include "support/playing_cards.h"

namespace zelk {
namespace {

BJ_Hand scoringHand(const std::string& cards, bool split = false) {
    BJ_Hand hand;
    hand.GameCards_ = test::cardsOf<GAMECARD_BJ>(cards);
    hand.isSplit_ = split;
    return hand;
}

TEST(BlackjackScoring, TotalsSoftHandsBlackjacksAndBustsFollowTheRules) {
    constexpr int kBust = 0;
    const struct {
        const char* cards;
        int total;
        // With a ten more; a soft hand takes it without going bust.
        int withATen;
        bool blackjack;
    } cases[] = {
        {"As Kd", 21, 21, true},
        {"Qd As", 21, 21, true},
        {"Jh Ts", 20, kBust, false},
        {"9s 9d", 18, kBust, false},
        {"As 6d", 17, 17, false},
        {"As 6d Th", 17, kBust, false},
        {"As 6d 5h", 12, kBust, false},
        {"As Ad", 12, 12, false},
        {"As 5d As", 17, 17, false},
        {"As Ad 9h", 21, 21, false},
        {"7s 7d 7h", 21, kBust, false},
        {"As Kd Qh", 21, kBust, false},
        {"2s 3d 4h 5c 6s", 20, kBust, false},
        {"As Ad Ah Ac As Ad Ah Ac As Ad Ah", 21, 21, false},
        {"Ks Qd 2h", 22, kBust, false},
        {"9s 9d 9h", 27, kBust, false},
        {"Ks Qd Jh", 30, kBust, false},
        {"As Kd Qh Js", 31, kBust, false},
        {"Ts 9d 8h 7c 6s", 40, kBust, false},
        {"Ks Qd Jh Tc 9s 8d", 57, kBust, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.cards);
        const BJ_Hand hand = scoringHand(each.cards);
        EXPECT_EQ(hand.CalNumber(), each.total);
        EXPECT_EQ(hand.IsBlackJack(), each.blackjack);
        // The scoreboard notes a blackjack as such, else the total, which over 21 marks a bust.
        EXPECT_EQ(hand.score(), each.blackjack ? GAME_HISTORY_BJ::kBlackjack : each.total);

        BJ_Hand hit = hand;
        hit.AddCard({.Number_ = 10});
        const int after = hit.CalNumber();
        EXPECT_EQ(after > BJ_Hand::kBestTotal ? kBust : after, each.withATen) << "with a ten more";
    }
}

TEST(BlackjackScoring, TwentyOneAfterASplitIsNoBlackjack) {
    EXPECT_TRUE(scoringHand("As Kd").IsBlackJack());
    EXPECT_FALSE(scoringHand("As Kd", true).IsBlackJack());
    EXPECT_EQ(scoringHand("As Kd", true).CalNumber(), 21);
}

}  // namespace
}  // namespace zelk
