#include "shop/model/goods_exchange.h"

#include <gtest/gtest.h>

#include "foundation/enums/reward_type.h"

namespace zelk::test {
namespace {

using enum REWARD_TYPE;

SC_RST_CHANGE_GOODS_INFO rates(int32_t max = 100) {
    return {.ChipToGem_ = 1'000, .TokenToGem_ = 500, .MaxChangeCount_ = max, .GemToChip_ = 1'000, .GemToToken_ = 2'000};
}

// Steps up as a hold does in its first seconds, and gives the amounts and the source shown after each.
std::vector<std::pair<int64_t, int64_t>> holdUp(ExchangeStepper stepper, int steps) {
    std::vector<std::pair<int64_t, int64_t>> seen;
    int64_t amount = 0;
    for (int i = 0; i < steps && stepper.fitsUp(amount, stepper.UseAmount); ++i) {
        stepper.take(true, amount);
        seen.emplace_back(amount, stepper.shownSource());
    }
    return seen;
}

TEST(GoodsExchange, FiveGemsStepToFiveThousandChipsAGemAtATimeAndNoFurther) {
    const auto stepper = ExchangeStepper::of(CHIP, GEM, rates(), 0, 5, 0);
    ASSERT_TRUE(stepper);
    const std::vector<std::pair<int64_t, int64_t>> expected{{1'000, 4}, {2'000, 3}, {3'000, 2}, {4'000, 1}, {5'000, 0}};
    EXPECT_EQ(holdUp(*stepper, 10), expected);
}

TEST(GoodsExchange, TheCapHoldsWhateverIsLeft) {
    const auto stepper = ExchangeStepper::of(CHIP, GEM, rates(3), 0, 1'000, 0);
    ASSERT_TRUE(stepper);
    const auto seen = holdUp(*stepper, 10);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen.back().first, 3'000);
    // The fast steps fall back to what still fits under the cap.
    ExchangeStepper fast = *stepper;
    fast.chooseFastStep(true, 2'000);
    EXPECT_EQ(fast.UseAmount, 1'000);
    fast.chooseFastStep(true, 3'000);
    EXPECT_EQ(fast.UseAmount, 1'000) << "none fits: the smallest tried stays";
}

TEST(GoodsExchange, AGemTargetMovesWholeGemsForTheirPrice) {
    auto stepper = ExchangeStepper::of(GEM, CHIP, rates(), 3'500, 0, 0);
    ASSERT_TRUE(stepper);
    int64_t gems = 0;
    for (int i = 0; i < 5 && stepper->fitsUp(gems, stepper->UseAmount); ++i) stepper->take(true, gems);
    EXPECT_EQ(gems, 3);
    EXPECT_EQ(stepper->shownSource(), 500);
    EXPECT_TRUE(stepper->fitsDown(gems, stepper->UseAmount));
    stepper->take(false, gems);
    EXPECT_EQ(gems, 2);
    EXPECT_EQ(stepper->shownSource(), 1'500);
    EXPECT_FALSE(stepper->fitsDown(0, stepper->UseAmount));
}

TEST(GoodsExchange, WhatIsGivenFollowsThePair) {
    struct Case {
        REWARD_TYPE target, source;
        int64_t amount;
        bool tokens;
        int64_t given;
    };
    for (const Case& c : {
             Case{GEM, CHIP, 3, false, 3'000},    // 3 gems at 1,000 chips
             Case{CHIP, GEM, 5'000, false, 5},    // chips divided by the gem's worth
             Case{CHIP, GEM, 999, false, 0},      // less than a gem's worth rounds to nothing
             Case{CHIP_2, GEM, 4'000, true, 2},   // tokens at 2,000 a gem
             Case{GEM, CHIP_2, 2, true, 1'000},   // 2 gems at 500 tokens
             Case{GEM, CHIP_2, 2, false, 2},      // out of token mode the gems go as they are
             Case{CHIP, CHIP_2, 700, true, 700},  // chips and tokens one for one
         }) {
        EXPECT_EQ(exchangeValueOf(c.target, c.source, c.amount, rates(), c.tokens), c.given)
            << static_cast<int>(c.target) << " from " << static_cast<int>(c.source);
    }
}

TEST(GoodsExchange, ARateOfZeroTakesNoStepAndGivesNothing) {
    const SC_RST_CHANGE_GOODS_INFO none{};
    EXPECT_FALSE(ExchangeStepper::of(CHIP, GEM, none, 0, 5, 0));
    EXPECT_FALSE(ExchangeStepper::of(GEM, CHIP, none, 5'000, 0, 0));
    EXPECT_EQ(exchangeValueOf(CHIP, GEM, 5'000, none, false), 0);
    EXPECT_EQ(exchangeValueOf(GEM, CHIP, 5, none, false), 0);
    // Huge balances stop at the limit instead of wrapping round.
    const auto stepper = ExchangeStepper::of(CHIP, GEM, rates(), 0, INT64_MAX / 10, 0);
    ASSERT_TRUE(stepper);
    EXPECT_EQ(stepper->GoodValue, INT64_MAX);
}

}  // namespace
}  // namespace zelk::test
