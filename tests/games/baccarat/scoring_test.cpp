// Punto banco as a dealer plays it, written from the rules rather than from the code: a card counts its pips, an ace
// 1, a ten or a court card 0, and a side scores the last digit of its total. Eight or nine in two cards is a natural,
// and nobody draws. Else Player draws on 0 to 5 and stands on 6 or 7; Banker then draws on 0 to 2, on 3 unless
// Player's third card is an 8, on 4 against a 2 to 7, on 5 against a 4 to 7, on 6 against a 6 or 7, and stands on 7.
// When Player stood, Banker draws on 0 to 5. The higher score wins; equal scores tie.

#include <gtest/gtest.h>

#include "games/baccarat/model/baccarat_score.h"
#include "practice_server/tables/baccarat/baccarat_rules.h"
#include "support/playing_cards.h"

namespace zelk {
namespace {

using enum BET_AREA;

struct Coup {
    const char* what;
    // Player's first, Banker's first, Player's second, Banker's second, Player's third, Banker's third; "-s" for a
    // card that the rules do not draw.
    const char* cards;
    int player;
    int banker;
    BET_AREA winner;
};

constexpr Coup kCoups[] = {
    {"Player's natural nine against Banker's eight", "9s Kd Ts 8c -s -s", 9, 8, BA_PLAYER},
    {"two nines are a natural eight", "9s 9d 9h 9c -s -s", 8, 8, BA_TIE},
    {"court cards and tens count nothing", "Ks Qd Jh Tc As 5d", 1, 5, BA_BANKER},
    {"a natural on one side ends the coup", "2s 4d 3h 4c -s -s", 5, 8, BA_BANKER},
    {"both sides draw past twenty", "7s 6d 8h 7c 9s 9d", 4, 2, BA_PLAYER},
    {"Player's twenty-four against Banker's five", "9s 9d 6h 6c 9h -s", 4, 5, BA_BANKER},
    {"Banker's twenty-four after Player stood", "8s 9d 8h 6c -s 9h", 6, 4, BA_PLAYER},
    {"Banker's three stands against an eight", "Ts 6d 5h 7c 8s -s", 3, 3, BA_TIE},
    {"Banker's three draws against a nine", "Ts 6d 5h 7c 9s 9h", 4, 2, BA_PLAYER},
    {"Banker's four draws against a seven", "Ts 9d 5h 5c 7s 8d", 2, 2, BA_TIE},
    {"Banker's four stands against an ace", "As 9d 4h 5c As -s", 6, 4, BA_PLAYER},
    {"Banker's five draws against a four", "Ts 7d 2h 8c 4s 9c", 6, 4, BA_PLAYER},
    {"Banker's five stands against a three", "Ts 7d 2h 8c 3s -s", 5, 5, BA_TIE},
    {"Banker's six draws against a seven", "Ks 8d 4h 8c 7s 9d", 1, 5, BA_BANKER},
    {"Banker's six stands against a five", "Ks 8d 4h 8c 5s -s", 9, 6, BA_PLAYER},
    {"Banker's seven stands", "2s 8d 2h 9c 9h -s", 3, 7, BA_BANKER},
    {"Banker's nothing draws against an eight", "Qs Jd 3h Kc 8s 9d", 1, 9, BA_BANKER},
    {"Player's six stands and so does Banker's", "3s 7d 3h 9c -s -s", 6, 6, BA_TIE},
    {"Player's seven stands, Banker's five draws", "8s 9d 9h 6c -s 9s", 7, 4, BA_PLAYER},
};

// The client scores the cards that the server deals with the same rule, so both are asked.
TEST(BaccaratScoring, CoupsAreDrawnAndScoredByTheRules) {
    for (const Coup& coup : kCoups) {
        SCOPED_TRACE(coup.what);
        const std::vector<GAMECARD> cards = test::cardsOf<GAMECARD>(coup.cards);
        ASSERT_EQ(cards.size(), toInt(CARD_POSITION::COUNT));

        engine::Random random(1);
        practice::Shoe shoe(random, 8);
        std::vector<PlayingCard> inOrder;
        for (const GAMECARD& card : cards) {
            if (card.Number_ != 0) inOrder.push_back(card);
        }
        // A card that the rules would not draw would show up.
        inOrder.push_back({.Shape_ = 2, .Number_ = 5});
        inOrder.push_back({.Shape_ = 2, .Number_ = 5});
        shoe.stack(inOrder);
        const practice::Coup dealt = practice::dealCoup(shoe);
        for (size_t position = 0; position < cards.size(); ++position) {
            EXPECT_EQ(dealt.cards[position].Number_, cards[position].Number_) << "at place " << position;
        }
        EXPECT_EQ(dealt.score(BA_PLAYER), coup.player);
        EXPECT_EQ(dealt.score(BA_BANKER), coup.banker);
        const WinMarks won = dealt.winningAreas(false);
        for (const BET_AREA side : {BA_PLAYER, BA_BANKER, BA_TIE}) {
            EXPECT_EQ(won[toInt(side)] != 0, side == coup.winner) << "area " << toInt(side);
        }

        EXPECT_EQ(baccaratScore(cards, BA_PLAYER), coup.player);
        EXPECT_EQ(baccaratScore(cards, BA_BANKER), coup.banker);
    }
}

}  // namespace
}  // namespace zelk
