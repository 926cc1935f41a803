/*
 * Checks the sums behind the raise and buy-in controls, the choices ticked ahead of the player's
 * turn, and the lines of the result history. The amount functions take their limits as arguments
 * and keep no state. HoldemReserve does keep state: Refresh gives it the price and the stack,
 * Toggle ticks a choice at that price, and Buttons_Reserve_Event turns the tick into a bet at the
 * turn.
 */
#include "games/holdem/model/raise_picker.h"

#include <gtest/gtest.h>

#include "foundation/foundation_fixture.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "games/holdem/model/result_history_hd.h"

namespace zelk::test {
namespace {

using holdem::HoldemReserve;
using holdem::RaiseBounds;
using holdem::RaisePreset;

TEST(HoldemAmounts, SlidersCountInWholePercentAndWholeBigBlinds) {
    struct Case {
        const char* what;
        RaiseBounds bounds;
        float slider;
        int64_t amount;
    };
    // The top is the smaller of max and stack: with 700 behind, half way from 200 is 450. Only
    // amounts between the ends are cut to whole blinds, so 1,230 and 210 stand as they are. A
    // minimum above the stack still wins.
    const std::vector<Case> cases{
        {"37 % of 200 to 1,200 in blinds of 50", {.min = 200, .max = 1'200, .bb = 50, .stack = 5'000}, 0.37f, 550},
        {"the stack is the top", {.min = 200, .max = 1'200, .bb = 50, .stack = 700}, 0.5f, 450},
        {"the end is the top, not a whole blind", {.min = 200, .max = 1'230, .bb = 50, .stack = 5'000}, 1, 1'230},
        {"the start is the minimum", {.min = 210, .max = 1'200, .bb = 50, .stack = 5'000}, 0, 210},
        {"no big blind: the minimum", {.min = 200, .max = 1'200, .bb = 0, .stack = 5'000}, 0.6f, 200},
        {"a minimum above the stack", {.min = 800, .max = 1'200, .bb = 50, .stack = 500}, 0.5f, 800},
    };
    for (const Case& c : cases) EXPECT_EQ(holdem::raiseAt(c.bounds, c.slider), c.amount) << c.what;

    // The buy-in: 50 % of 2,000 to 9,000 is 5,500, in blinds of 200 5,400; never beyond the money.
    EXPECT_EQ(holdem::buyInAt(2'000, 9'000, 1'000'000, 200, 0.5f), 5'400);
    // The money caps the range at 3,000, so the slider's end gives that and not 9,000.
    EXPECT_EQ(holdem::buyInAt(2'000, 9'000, 3'000, 200, 1), 3'000);
    EXPECT_EQ(holdem::buyInAt(2'000, 9'000, 1'000'000, 0, 0.7f), 2'000);
    // A half percent goes to the even neighbour.
    EXPECT_EQ(holdem::sliderPercent(0.125f), 12);
    // 13.5 goes up to 14, whereas 12.5 above went down to 12.
    EXPECT_EQ(holdem::sliderPercent(0.135f), 14);
}

TEST(HoldemAmounts, PresetsStayWithinTheBoundsAndNeverGoBelowTheMinimum) {
    // The pot is exactly ten big blinds, the least at which the ThreeBB preset means half the pot.
    // The stack, below max, is the top.
    const RaiseBounds bounds{.min = 200, .max = 3'000, .call = 100, .pot = 1'000, .bb = 100, .stack = 2'500};
    struct Case {
        const char* what;
        RaiseBounds bounds;
        RaisePreset preset;
        int64_t amount;
    };
    // The pot presets add the call once: 1,000 and 100 make 1,100, twice the pot 2,100. Three pots
    // would be 3,100 and stop at the stack of 2,500. The limits are applied last, with the minimum
    // above the stack.
    const std::vector<Case> cases{
        {"the minimum", bounds, RaisePreset::Min, 200},
        {"a pot of ten blinds halves", bounds, RaisePreset::ThreeBB, 500},
        {"one blind less is three blinds",
         {.min = 200, .max = 3'000, .pot = 999, .bb = 100, .stack = 2'500},
         RaisePreset::ThreeBB,
         300},
        {"an odd pot's half drops the rest",
         {.min = 20, .max = 3'000, .pot = 101, .bb = 10, .stack = 2'500},
         RaisePreset::ThreeBB,
         50},
        {"the pot and the call", bounds, RaisePreset::Pot, 1'100},
        {"twice the pot", bounds, RaisePreset::PotX2, 2'100},
        {"three pots reach the stack", bounds, RaisePreset::PotX3, 2'500},
        {"the top", bounds, RaisePreset::Max, 2'500},
        {"above the stack the minimum stands",
         {.min = 800, .max = 3'000, .pot = 1'000, .bb = 100, .stack = 500},
         RaisePreset::Pot,
         800},
        {"never above the maximum",
         {.min = 200, .max = 900, .pot = 1'000, .bb = 100, .stack = 5'000},
         RaisePreset::PotX2,
         900},
    };
    for (const Case& c : cases) EXPECT_EQ(holdem::presetAmount(c.bounds, c.preset), c.amount) << c.what;
    EXPECT_TRUE(holdem::presetHalvesPot(1'000, 100));
    EXPECT_FALSE(holdem::presetHalvesPot(999, 100));
}

TEST(HoldemAmounts, MinusFromTheTopReturnsToTheAmountBeforeIt) {
    // Blinds of 300 do not divide the range evenly, so a step up from 800 is cut short at the top
    // and a plain step down would not undo it.
    const RaiseBounds bounds{.min = 200, .max = 1'000, .bb = 300, .stack = 5'000};
    // Plus from 800 reaches the top, 1,000; minus goes back to 800, not to 700.
    EXPECT_EQ(holdem::raiseStepUp(bounds, 800), 1'000);
    // The last argument is the amount held before the step to the top.
    EXPECT_EQ(holdem::raiseStepDown(bounds, 1'000, 800), 800);
    // The remembered amount counts only when it is at least the minimum.
    EXPECT_EQ(holdem::raiseStepDown(bounds, 1'000, 100), 700);
    // 400 is not the top, so the remembered 800 plays no part: 400 less 300 is 100, which is
    // lifted to the minimum.
    EXPECT_EQ(holdem::raiseStepDown(bounds, 400, 800), 200);
    // Without a big blind neither button moves the amount.
    EXPECT_EQ(holdem::raiseStepUp({.min = 200, .max = 1'000, .stack = 5'000}, 400), 400);
}

TEST(HoldemReserves, ACallAnswersOnlyAtThePriceItWasTickedAt) {
    HoldemReserve reserve;
    // Refresh comes before Toggle because the tick records the price known at that moment.
    reserve.Refresh(100, 5'000);
    reserve.Toggle(HoldemReserve::CALL);
    EXPECT_EQ(reserve.Reserve_Chip_Call_, 100);
    // A raise to 300 drops the call the next time the bar opens.
    HoldemReserve dropped = reserve;
    // Done on a copy, so that reserve keeps its tick for the checks at the turn.
    dropped.Refresh(300, 5'000);
    EXPECT_FALSE(dropped.isChosen(HoldemReserve::CALL));
    // At the turn a call at another price is not sent; at its own price it is, and every choice clears.
    EXPECT_FALSE(reserve.isReserve_Send(300, 5'000, 10'000));
    const auto sent = reserve.Buttons_Reserve_Event(100, 5'000, 10'000);
    // Stops the test here if nothing was sent, since reading an empty optional is undefined.
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->first, HD_BETTYPE::CALL);
    EXPECT_EQ(sent->second, 100);
    EXPECT_FALSE(reserve.isChosen(HoldemReserve::CALL));
}

TEST(HoldemReserves, EachChoiceAppliesAsItSays) {
    struct Case {
        const char* what;
        HoldemReserve::Choice choice;
        int64_t tickedAt;
        int64_t priceAtTurn;
        int64_t stack;
        std::optional<std::pair<HD_BETTYPE, int64_t>> sent;
    };
    // A ticked check that meets a bet of 200 becomes neither a call nor a fold; nothing is sent
    // and the player decides. A call of 900 with 400 behind goes in for the 400.
    const std::vector<Case> cases{
        {"a fold always", HoldemReserve::FOLD, 100, 300, 5'000, std::pair{HD_BETTYPE::FOLD, int64_t{0}}},
        {"a check with nothing to call", HoldemReserve::CHECK, 0, 0, 5'000, std::pair{HD_BETTYPE::CHECK, int64_t{0}}},
        {"a check after a bet sends nothing", HoldemReserve::CHECK, 0, 200, 5'000, std::nullopt},
        {"a call any at the new price", HoldemReserve::ANY_CALL, 100, 300, 5'000,
         std::pair{HD_BETTYPE::CALL, int64_t{300}}},
        {"a call any of more than the stack", HoldemReserve::ANY_CALL, 100, 900, 400,
         std::pair{HD_BETTYPE::CALL, int64_t{400}}},
    };
    for (const Case& c : cases) {
        HoldemReserve reserve;
        reserve.Refresh(c.tickedAt, 5'000);
        reserve.Toggle(c.choice);
        EXPECT_EQ(reserve.Buttons_Reserve_Event(c.priceAtTurn, c.stack, 10'000), c.sent) << c.what;
    }
    // A second tap clears the choice; a tap on another replaces it.
    HoldemReserve reserve;
    // No more than one choice is ticked at a time, so at the turn there is one answer at most.
    reserve.Toggle(HoldemReserve::FOLD);
    reserve.Toggle(HoldemReserve::CHECK);
    EXPECT_FALSE(reserve.isChosen(HoldemReserve::FOLD));
    reserve.Toggle(HoldemReserve::CHECK);
    EXPECT_FALSE(reserve.isChosen(HoldemReserve::CHECK));
}

using HoldemHistory = WithFoundation;

// The hand number is written as it is, the amount with separators, and a player's name literally.
TEST_F(HoldemHistory, ALineNamesTheHandTheWinnerAndTheAmount) {
    ResultHistory_HD history;
    // The name carries a colour code of its own, while the title's code is meant as markup.
    history.Add(12345, "Ann[FF0000]", "[FFD700]pot[-]", 1'234'567, "");
    // Adds a closing entry of its own, hence two in the list with the result in front.
    history.AddEnd();
    ASSERT_EQ(history.GetList().size(), 2U);
    const std::string& line = history.GetList().front();
    EXPECT_NE(line.find(tr(STRING_NUMBER::WORD_HAND_HD) + " #12345[-]"), std::string::npos) << line;
    EXPECT_NE(line.find("[00FF00]1,234,567[-]"), std::string::npos) << line;
    // Unchanged, the code in the name would be read as markup and colour the text after it.
    EXPECT_EQ(line.find("Ann[FF0000]"), std::string::npos) << line;
    history.Init();
    EXPECT_TRUE(history.GetList().empty());
}

}  // namespace
}  // namespace zelk::test
