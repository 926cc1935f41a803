/*
 * Plays stacked baccarat coups through dealCoup and checks who draws a third card and what the bet
 * areas pay. Stacked cards all have suit 0, so only the numbers in a list decide the coup. One
 * test walks the whole drawing table; the other compares payouts with and without the super6 rule.
 */
#include "practice_server/tables/baccarat/baccarat_rules.h"

#include <gtest/gtest.h>

namespace zelk::practice {
namespace {

Coup dealt(const std::vector<int>& numbers) {
    engine::Random random(1);
    Shoe shoe(random, 8);
    // Stacked one at a time in list order: Player, Banker, Player, Banker, then the third cards.
    // Later draws come from the rest of the shoe.
    for (const int number : numbers) shoe.stack(std::array{PlayingCard{0, static_cast<uint8_t>(number)}});
    return dealCoup(shoe);
}

bool holds(const Coup& coup, CARD_POSITION position) {
    return coup.cards[toInt(position)].isKnown();
}

int cardWorth(int points) {
    return points == 0 ? PlayingCard::kKing : points;
}

TEST(BaccaratRules, ThirdCardsFollowTheTableau) {
    // By Banker's score: whether it draws against a Player's third card of 0 to 9, and when Player stands.
    constexpr std::string_view kTableau[] = {"DDDDDDDDDD D", "DDDDDDDDDD D", "DDDDDDDDDD D", "DDDDDDDD-D D",
                                             "--DDDDDD-- D", "----DDDD-- D", "------DD-- -", "---------- -",
                                             "---------- -", "---------- -"};
    for (int banker = 0; banker <= 9; ++banker) {
        SCOPED_TRACE(banker);
        for (int third = 0; third <= 9; ++third) {
            // Player holds 5 and draws unless Banker has a natural 8 or 9. The fifth number is
            // Player's third card; Banker's own is left to the shoe.
            const Coup coup = dealt({10, 10, 5, cardWorth(banker), cardWorth(third)});
            EXPECT_EQ(holds(coup, CARD_POSITION::PLAYER_3), banker < 8);
            EXPECT_EQ(holds(coup, CARD_POSITION::BANKER_3), kTableau[banker][third] == 'D') << third;
        }
        // Player stands on 6, so the last mark of the row decides for Banker.
        const Coup standing = dealt({10, 10, 6, cardWorth(banker)});
        EXPECT_FALSE(holds(standing, CARD_POSITION::PLAYER_3));
        EXPECT_EQ(holds(standing, CARD_POSITION::BANKER_3), kTableau[banker].back() == 'D');
        EXPECT_FALSE(holds(dealt({10, 10, 8, cardWorth(banker)}), CARD_POSITION::BANKER_3));
    }
}

TEST(BaccaratRules, EachAreaPaysItsOdds) {
    // Paid amounts include the stake of 100. In 10 2 3 4 2 Player's 3 becomes 5 and Banker stands
    // on 6: 195 normally, but 150 plus 1,300 on the fourth area with super6.
    const struct {
        std::vector<int> cards;
        bool super6;
        AreaAmounts paid;
    } cases[] = {
        {{4, 10, 4, 11}, false, {200, 0, 0, 0, 1'200, 0}},  {{2, 4, 4, 4}, false, {0, 195, 0, 0, 0, 1'200}},
        {{3, 2, 4, 5}, false, {100, 100, 900, 0, 0, 0}},    {{10, 2, 3, 4, 2}, false, {0, 195, 0, 0, 0, 0}},
        {{10, 2, 3, 4, 2}, true, {0, 150, 0, 1'300, 0, 0}}, {{2, 3, 4, 4}, true, {0, 200, 0, 0, 0, 0}},
        {{2, 1, 4, 5}, true, {100, 100, 900, 0, 0, 0}},
    };
    for (const auto& [cards, super6, paid] : cases) {
        EXPECT_EQ(dealt(cards).payouts({100, 100, 100, 100, 100, 100}, super6), paid) << testing::PrintToString(cards);
    }
}

}  // namespace
}  // namespace zelk::practice
