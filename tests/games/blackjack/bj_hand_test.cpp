/*
 * Checks how a blackjack hand is totalled and which actions it allows, mostly through tables of
 * card texts. handOf turns a text into a hand that is ready to act; GameInfo_BJ then adds what a
 * single hand cannot know, namely the chips left and whether the box has been split.
 */
#include <gtest/gtest.h>

#include "games/blackjack/model/game_info_bj.h"
#include "support/playing_cards.h"

namespace zelk {
namespace {

BJ_Hand handOf(const std::string& cards) {
    BJ_Hand hand;
    hand.GameCards_ = test::cardsOf(cards);
    hand.SetHandState(HAND_STATE_BJ::ACTION);
    return hand;
}

// Names are joined in a fixed order, each with a trailing space, so the expected texts must keep
// that order and space; an empty text means no offer.
std::string offersOf(const BJ_Hand& hand) {
    std::string offers;
    if (hand.IsBlackJack()) offers += "blackjack ";
    if (hand.IsPossble_Hit()) offers += "hit ";
    if (hand.IsPossible_DobleDown()) offers += "double ";
    if (hand.IsPossible_Split()) offers += "split ";
    return offers;
}

// One ace counts 11 while that fits, otherwise 1. As 6d is 17, and with Th it would be 27, so it
// stays 17. A card without a number ends the count: Ts Ad -s 5h stays at 21, and -s Ad is 0.
TEST(BlackjackHand, TotalsAndOffers) {
    // Splitting goes by value, so Ks Jd may split. Doubling is still offered on a two-card 21,
    // where hitting is not, but never on three cards.
    const struct {
        const char* cards;
        int total;
        const char* offers;
    } cases[] = {
        {"As Kd", 21, "blackjack double "},
        {"As Ad", 12, "hit double split "},
        {"As 6d", 17, "hit double "},
        {"As 6d Th", 17, "hit "},
        {"As Ad 9h", 21, ""},
        {"Ts 6d Ah Ac", 18, "hit "},
        {"As Ad Ah Ac 7s", 21, ""},
        {"Ks Jd", 20, "hit double split "},
        {"Ts 9d", 19, "hit double "},
        {"7s 7d", 14, "hit double split "},
        {"7s 7d 7h", 21, ""},
        {"Ks Qd 2h", 22, ""},
        {"Ts Ad -s 5h", 21, ""},
        {"-s Ad", 0, "hit double "},
        {"8s", 8, "hit double "},
    };
    for (const auto& each : cases) {
        const BJ_Hand hand = handOf(each.cards);
        EXPECT_EQ(hand.CalNumber(), each.total) << each.cards;
        EXPECT_EQ(offersOf(hand), each.offers) << each.cards;
    }
}

TEST(BlackjackHand, TheButtonsFollowCardsMoneyAndTheSplit) {
    using enum ACTION_BJ;
    // Doubling and splitting each need chips equal to the bet of 1'000, so 999 loses both but
    // keeps surrender. A third card takes surrender away.
    const struct {
        const char* cards;
        int64_t chipsLeft;
        bool afterSplit;
        std::vector<ACTION_BJ> offered;
    } cases[] = {
        {"8s 8d", 1'000, false, {HIT, STAY, DOUBLEDOWN, SURRENDER, SPLIT}},
        {"8s 8d", 999, false, {HIT, STAY, SURRENDER}},
        {"8s 8d", 1'000, true, {HIT, STAY, DOUBLEDOWN, SURRENDER}},
        {"Ts 9d", 1'000, false, {HIT, STAY, DOUBLEDOWN, SURRENDER}},
        {"2s 2d 2h", 1'000, false, {HIT, STAY}},
    };
    for (const auto& each : cases) {
        // A second hand that holds cards is what marks the box as split.
        GameInfo_BJ box{.Hands_ = {handOf(each.cards), each.afterSplit ? handOf("8h 3c") : BJ_Hand{}}};
        box.GetHand(0).Set_BetChip(BET_AREA_BJ::BET, 1'000);
        std::vector offered{HIT, STAY, DOUBLEDOWN, SURRENDER, SPLIT};
        // Erasing from the full list keeps its order, so the expected lists must follow the same
        // order.
        std::erase_if(offered, [&](ACTION_BJ action) { return !box.offers(action, 0, each.chipsLeft); });
        EXPECT_EQ(offered, each.offered) << each.cards << " with " << each.chipsLeft;
    }
}

TEST(BlackjackHand, CountsUpCardByCard) {
    const BJ_Hand hand = handOf("As 5d Kh");
    // The index is inclusive: -1 counts nothing, and 9, past the end, counts the whole hand. The
    // king turns the ace from 11 to 1, so the total stays 16.
    for (const auto& [index, total] : {std::pair{-1, 0}, {0, 11}, {1, 16}, {2, 16}, {9, 16}}) {
        EXPECT_EQ(hand.CalNumber_Until(index), total) << index;
    }
}

TEST(BlackjackHand, SplitAcesMakeTwoHandsAndNoBlackjack) {
    GameInfo_BJ seat;
    seat.Split(0);
    EXPECT_EQ(seat.GetHandCount(), 0) << "there was nothing to split";

    seat.GetHand(0) = handOf("As Ad");
    seat.Split(0);
    seat.AddCard(0, {.Number_ = 13});
    seat.AddCard(1, {.Number_ = 3});
    // Hand 1 is now ace and 3, so this changes nothing and the count stays at 2.
    seat.Split(1);
    EXPECT_EQ(test::textOf(seat.GetHand(0).GameCards_), "As Ks");
    EXPECT_EQ(test::textOf(seat.GetHand(1).GameCards_), "Ad 3s");
    EXPECT_EQ(seat.GetHandCount(), 2);
    // Ace and king total 21, but not as a blackjack once the hand comes from a split.
    EXPECT_FALSE(seat.GetHand(0).IsBlackJack());
}

}  // namespace
}  // namespace zelk
