/*
 * Plays single blackjack hands from a stacked shoe and compares the net gain with what each rule
 * should give. The cases share one fixed order: stakes, first cards, insurance or even money, the
 * player's actions, then the dealer's finish.
 */
#include "practice_server/tables/blackjack/blackjack_round.h"

#include <gtest/gtest.h>

#include "support/playing_cards.h"

namespace zelk::practice {
namespace {

using enum ACTION_BJ;

TEST(BlackjackRound, PaysByTheStandardRules) {
    constexpr AreaAmounts kMain{1'000};
    // Adds 100 on each of three pair areas. With a pair of nines the main bet is a push at 18, so
    // 2,300 is one side bet winning 2,500 less the two that lose 100 each.
    constexpr AreaAmounts kWithPairs{1'000, 0, 0, 100, 100, 100};
    const struct {
        const char* what;
        // The player's first, the hole card, the player's second, the open card, and then the draws.
        const char* cards;
        // In the split case ace and king make 21 and stand by themselves, so STAY is for ace and
        // five: one hand wins 1,000, the other loses 1,000 to 19.
        std::vector<ACTION_BJ> actions;
        // Gain or loss over all money staked, extra stakes included: a doubled 1,000 that wins
        // gives 2,000, and insurance of 500 paid 2 to 1 cancels a lost 1,000.
        int64_t net;
        bool acceptsOffer = false;
        AreaAmounts stakes = kMain;
    } cases[] = {
        {"blackjack", "As 9d Kh 7c", {}, 1'500},
        {"both blackjack", "As Ad Kh Tc", {}, 0},
        {"dealer's blackjack under a ten", "Ts Ad Kh Tc", {}, -1'000},
        {"dealer stands on soft 17", "Ts Ad 8h 6c 4s", {STAY}, 1'000},
        {"dealer draws to 16", "Ts Td 8h 6c 4s", {STAY}, -1'000},
        {"push", "Ts Td 8h 8c", {STAY}, 0},
        {"a bust loses though the dealer would bust", "Ts Td 6h 6c Ks Kd", {HIT}, -1'000},
        {"21 stands by itself", "Ts Td 6h Tc 5s", {HIT}, 1'000},
        {"double", "5s Td 6h 7c 9s", {DOUBLEDOWN}, 2'000},
        {"surrender", "Ts Td 6h Tc", {SURRENDER}, -500},
        {"21 after a split is no blackjack", "As Td Ah 9c Ks 5d", {SPLIT, STAY}, 0},
        {"insurance wins", "Ts Kd 9h Ac", {}, 0, true},
        {"insurance loses", "Ts 7d 9h Ac", {STAY}, 500, true},
        {"even money against a blackjack", "As Kd Kh Ac", {}, 1'000, true},
        {"perfect pair", "9s Td 9s 8c", {STAY}, 2'300, false, kWithPairs},
        {"colour pair", "9d Td 9h 8c", {STAY}, 1'000, false, kWithPairs},
        {"red-black pair", "9s Td 9h 8c", {STAY}, 400, false, kWithPairs},
        {"two tens of different rank", "Ks Td Qs Tc", {STAY}, -300, false, kWithPairs},
    };
    engine::Random random(1);
    for (const auto& each : cases) {
        Shoe shoe(random, 1);
        shoe.stack(test::cardsOf(each.cards));
        BlackjackRound round;
        round.setStakes(1, each.stakes);
        round.dealFirstCards(shoe);
        if (each.acceptsOffer) round.acceptOffer(1);
        for (const ACTION_BJ action : each.actions) round.play(action, shoe);
        // The listed actions must use up every turn; a hand that reaches 21 or busts needs no
        // STAY.
        EXPECT_FALSE(round.turn()) << each.what;
        round.finish(shoe);
        EXPECT_EQ(round.box(1).Get_TotalGet() - round.box(1).Get_TotalBet(), each.net) << each.what;
    }
}

}  // namespace
}  // namespace zelk::practice
