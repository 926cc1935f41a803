#include "practice_server/tables/poker/poker_betting.h"

#include <gtest/gtest.h>

#include "games/common/model/poker_hand_rank.h"

namespace zelk::practice {
namespace {

using enum Action;

constexpr int64_t kAnte = 100;
constexpr int64_t kPurse = 10'000;

// Three seats, 0, 2 and 4, have anted from a purse each; 1 and 3 sit out.
PokerBetting threeSeats(PerSeat<int64_t> chips = {kPurse, kPurse, kPurse, kPurse, kPurse}, int64_t betLimit = 0) {
    PokerBetting betting({.ante = kAnte, .betLimit = betLimit});
    betting.beginHand({true, false, true, false, true}, chips);
    return betting;
}

TEST(PokerBetting, PricesFollowTheRoundsBets) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, Action>> before;
        int seat;
        ActionPrices expected;  // ANTE, CHECK, BBING, CALL, DDADANG, HALF, DIE
    };
    const Case cases[] = {
        // Nothing bet: the pot of three antes; half of it is 150.
        {"the opening", {}, 0, {-1, 0, kAnte, -1, -1, 150, 0}},
        // 100 owed; the pot would be 500 after the call: half is 100 + 250, ddadang twice the bet.
        {"after a bbing", {{0, BBING}}, 2, {-1, -1, -1, 100, 200, 350, 0}},
        // 200 owed, and the pot would be 800: ddadang to twice 200 costs less than half.
        {"after a ddadang", {{0, BBING}, {2, DDADANG}}, 4, {-1, -1, -1, 200, 400, 600, 0}},
        {"after a half", {{0, HALF}}, 2, {-1, -1, -1, 150, 300, 450, 0}},
        // The opener owes 250 of a half of 350; its ddadang, to twice 350, costs 600.
        {"the opener after a raise", {{0, BBING}, {2, HALF}}, 0, {-1, -1, -1, 250, 600, 750, 0}},
        {"after checks", {{0, CHECK}, {2, CHECK}}, 4, {-1, 0, kAnte, -1, -1, 150, 0}},
        {"a folded seat", {{0, DIE}}, 0, {-1, -1, -1, -1, -1, -1, -1}},
        {"a seat that sits out", {}, 1, {-1, -1, -1, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        PokerBetting betting = threeSeats();
        for (const auto& [seat, action] : c.before) ASSERT_TRUE(betting.act(seat, action)) << c.what;
        EXPECT_EQ(betting.prices(c.seat), c.expected) << c.what;
    }
}

TEST(PokerBetting, NothingCostsMoreThanTheSeatHasOrTheLimitLeaves) {
    // Seat 2 has 150 after its ante: each raise costs all of it.
    PokerBetting shortStack = threeSeats({kPurse, kPurse, 250, kPurse, kPurse});
    shortStack.act(0, BBING);
    EXPECT_EQ(shortStack.prices(2), (ActionPrices{-1, -1, -1, 100, 150, 150, 0}));
    // A bet it cannot cover is a call of all it has.
    PokerBetting allIn = threeSeats({kPurse, kPurse, 150, kPurse, kPurse});
    allIn.act(0, HALF);
    EXPECT_EQ(allIn.prices(2), (ActionPrices{-1, -1, -1, 50, -1, -1, 0}));
    EXPECT_EQ(allIn.act(2, CALL), 50);
    EXPECT_TRUE(allIn.stake(2).allIn);
    EXPECT_EQ(allIn.prices(2), (ActionPrices{-1, -1, -1, -1, -1, -1, -1}));

    // A limit of 400 a hand: after the ante, at most 300 more.
    PokerBetting limited = threeSeats({kPurse, kPurse, kPurse, kPurse, kPurse}, 400);
    limited.act(0, BBING);
    EXPECT_EQ(limited.prices(2), (ActionPrices{-1, -1, -1, 100, 200, 300, 0}));
    limited.act(2, HALF);
    // Seat 0 owes 200 and may put in 200 more before the limit: nothing is left to raise with.
    EXPECT_EQ(limited.prices(0), (ActionPrices{-1, -1, -1, 200, -1, -1, 0}));
}

TEST(PokerBetting, RaisesStopAtTheLimitOfARoundAndWhenNobodyCanAnswer) {
    PokerBetting betting = threeSeats();
    betting.act(0, BBING);
    betting.act(2, HALF);
    betting.act(4, HALF);
    betting.act(0, HALF);
    // The fourth raise of the round was the last.
    EXPECT_EQ(betting.prices(2)[static_cast<size_t>(HALF)], -1);
    EXPECT_GT(betting.prices(2)[static_cast<size_t>(CALL)], 0);

    // With the only other seat all in, there is nobody to raise against.
    PokerBetting headsUp({.ante = kAnte});
    headsUp.beginHand({true, true, false, false, false}, {kPurse, 300, 0, 0, 0});
    headsUp.act(0, BBING);
    // Half would be 300; the seat has 200.
    EXPECT_EQ(headsUp.act(1, HALF), 200);
    EXPECT_TRUE(headsUp.stake(1).allIn);
    EXPECT_EQ(headsUp.prices(0), (ActionPrices{-1, -1, -1, 100, -1, -1, 0}));
}

TEST(PokerBetting, TheRoundGoesOnUntilEveryBetIsAnswered) {
    PokerBetting betting = threeSeats();
    EXPECT_EQ(betting.firstToAct(2), 2);
    betting.act(2, CHECK);
    EXPECT_EQ(betting.nextToAct(2), 4);
    betting.act(4, BBING);
    EXPECT_EQ(betting.nextToAct(4), 0);
    betting.act(0, CALL);
    // The seat that checked must still answer the bet; the one who bet is not asked again.
    EXPECT_EQ(betting.nextToAct(0), 2);
    betting.act(2, DIE);
    EXPECT_EQ(betting.nextToAct(2), std::nullopt);
    EXPECT_EQ(betting.live(), (std::vector{0, 4}));
    EXPECT_EQ(betting.pot(), 500);

    // A new round starts with the lead, skipping the folded seat.
    betting.beginRound();
    EXPECT_EQ(betting.firstToAct(2), 4);
    betting.act(4, CHECK);
    betting.act(0, CHECK);
    EXPECT_EQ(betting.nextToAct(0), std::nullopt);

    // A call that costs nothing is a check; an action that is not offered is refused.
    betting.beginRound();
    EXPECT_EQ(betting.act(0, CALL), 0);
    EXPECT_EQ(betting.act(4, DDADANG), std::nullopt);
    // Without a seat that can still bet against another, nobody acts.
    PokerBetting allIn({.ante = kAnte});
    allIn.beginHand({true, true, false, false, false}, {kAnte, kAnte, 0, 0, 0});
    EXPECT_EQ(allIn.firstToAct(0), std::nullopt);
}

PokerHandRank hand(HandClass major, uint8_t high) {
    return {.m_major_rank = major, .m_minor_rank1 = high};
}

TEST(DividePot, EachLayerGoesToTheBestHandThatPaidIntoIt) {
    using enum HandClass;
    struct Case {
        const char* what;
        PerSeat<int64_t> invested;
        PerSeat<std::optional<PokerHandRank>> hands;
        int firstSeat;
        PerSeat<int64_t> won;
        PerSeat<uint8_t> place;
    };
    const std::optional<PokerHandRank> folded;
    const Case cases[] = {
        {"one winner takes the folded seat's chips",
         {300, 300, 100, 0, 0},
         {hand(FLUSH, 9), hand(ONE_PAIR, 14), folded, folded, folded},
         0,
         {700, 0, 0, 0, 0},
         {1, 2, 0, 0, 0}},
        {"an all-in winner takes what it matched; the side pot goes to the next best",
         {100, 300, 300, 0, 0},
         {hand(STRAIGHT, 10), hand(TWO_PAIR, 13), hand(ONE_PAIR, 2), folded, folded},
         0,
         {300, 400, 0, 0, 0},
         {1, 2, 3, 0, 0}},
        {"an uncalled excess goes back to the only seat that paid it",
         {100, 500, 0, 0, 0},
         {hand(FULL_HOUSE, 3), hand(HIGH_CARD, 14), folded, folded, folded},
         0,
         {200, 400, 0, 0, 0},
         {1, 2, 0, 0, 0}},
        {"equal hands share, the odd chip to the first from the lead",
         {101, 101, 101, 0, 0},
         {folded, hand(STRAIGHT, 9), hand(STRAIGHT, 9), folded, folded},
         2,
         {0, 151, 152, 0, 0},
         {0, 1, 1, 0, 0}},
        {"everybody else folded",
         {100, 200, 0, 0, 100},
         {folded, hand(HIGH_CARD, 5), folded, folded, folded},
         0,
         {0, 400, 0, 0, 0},
         {0, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        PerSeat<bool> live{};
        for (int seat = 0; seat < 5; ++seat) live[seat] = c.hands[seat].has_value();
        const auto beats = [&](int seat, int other) { return *c.hands[seat] > *c.hands[other]; };
        const Division division = dividePot(c.invested, live, c.firstSeat, beats);
        EXPECT_EQ(division.won, c.won) << c.what;
        EXPECT_EQ(division.place, c.place) << c.what;
    }
}

}  // namespace
}  // namespace zelk::practice
