#include "games/blackjack/model/round_word.h"

#include <gtest/gtest.h>

#include "support/playing_cards.h"

namespace zelk {
namespace {

using enum RoundWord;

// A hand with a main stake of 1,000 and what came back on it.
BJ_Hand played(const std::string& cards, int64_t back, bool split = false) {
    BJ_Hand hand;
    hand.GameCards_ = test::cardsOf(cards);
    hand.isSplit_ = split;
    hand.SetHandState(hand.CalNumber() > BJ_Hand::kBestTotal ? HAND_STATE_BJ::BUST : HAND_STATE_BJ::STAY);
    hand.Set_BetChip(BET_AREA_BJ::BET, 1'000);
    hand.Set_GetChip(BET_AREA_BJ::BET, back);
    return hand;
}

BJ_Hand dealerWith(const std::string& cards) {
    BJ_Hand hand;
    hand.GameCards_ = test::cardsOf(cards);
    return hand;
}

TEST(BlackjackRoundWord, OneHand) {
    const struct {
        const char* cards;
        int64_t back;
        const char* dealer;
        RoundWord word;
    } cases[] = {
        {"As Kd", 2'500, "Th 9c", Blackjack},
        {"Ts 9d", 2'000, "Th 8c", Win},
        {"Ts 9d", 2'000, "Th 6c Kd", DealerBust},
        {"Ts 9d", 1'000, "Th 9c", Push},
        {"Ts 6d", 500, "Th 9c", Surrender},
        {"Ts 7d", 0, "Th 9c", Lose},
        {"Ts 5d Kc", 0, "Th 9c", Bust},
        // A bust loses though the dealer busts later.
        {"Ts 5d Kc", 0, "Th 6c Kd", Bust},
        // Even money pays one to one for a blackjack.
        {"As Kd", 2'000, "Ah Kc", Blackjack},
    };
    for (const auto& [cards, back, dealer, word] : cases) {
        const BJ_Hand hand = played(cards, back);
        const BJ_Hand* hands[] = {&hand};
        EXPECT_EQ(roundWordOf(hands, dealerWith(dealer)), word) << cards << " against " << dealer;
    }
}

TEST(BlackjackRoundWord, SeveralHandsAreSummedUp) {
    const BJ_Hand dealer = dealerWith("Th 8c");
    const auto wordOf = [&](std::vector<BJ_Hand> held) {
        std::vector<const BJ_Hand*> hands;
        for (const BJ_Hand& hand : held) hands.push_back(&hand);
        return roundWordOf(hands, dealer);
    };
    // Two split hands that make 21 are no blackjack.
    EXPECT_EQ(wordOf({played("As Kd", 2'000, true), played("Ad Ks", 2'000, true)}), Win);
    // A split hand won and the other lost is no push, though the stakes come back.
    EXPECT_EQ(wordOf({played("Ts 9d", 2'000), played("Ts 7d", 0)}), Even);
    EXPECT_EQ(wordOf({played("Ts 8d", 1'000), played("Ts 8c", 1'000)}), Push);
    EXPECT_EQ(wordOf({played("Ts 9d", 2'000), played("Ts 8c", 1'000), played("Ts 5d Kc", 0)}), Even);
    EXPECT_EQ(wordOf({played("Ts 9d", 2'000), played("Ts 7d", 0), played("Ts 6d", 0)}), Lose);
    EXPECT_EQ(wordOf({played("Ts 5d Kc", 0), played("Ts 6d Kc", 0)}), Bust);
    // A box without a main stake says nothing.
    EXPECT_EQ(wordOf({played("Ts 9d", 0)}), Lose);
    BJ_Hand unstaked = played("Ts 9d", 0);
    unstaked.Set_BetChip(BET_AREA_BJ::BET, 0);
    EXPECT_EQ(wordOf({unstaked}), None);
    EXPECT_EQ(wordOf({}), None);
}

}  // namespace
}  // namespace zelk
