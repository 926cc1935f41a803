/*
 * Checks that the shout's cost line lists the options with a price above zero, joined by a comma.
 */
#include <gtest/gtest.h>

#include "foundation/const_functions.h"
#include "foundation/enums/reward_type.h"
#include "foundation/foundation_fixture.h"
#include "social/panel_shout.h"

namespace zelk::test {
namespace {

class ShoutCost : public WithFoundation {};

TEST_F(ShoutCost, TheCostLineJoinsOnlyTheOptionsThatHaveAPrice) {
    using enum REWARD_TYPE;
    // Looked up, so that the expected lines do not fix the wording of the names.
    const std::string points = ConstFunctions::GetRewardTypeString(ZELKPOINT);
    const std::string chips = ConstFunctions::GetRewardTypeString(CHIP);
    struct Case {
        int64_t first, second;
        std::string cost;
    };
    // The comma appears only between two priced options. A price of -5 counts as none, so {-5, 20}
    // leaves just the second part.
    const Case cases[] = {
        {10, 1'000'000, "10 " + points + ", 1,000,000 " + chips},
        {10, 0, "10 " + points},
        {0, 1'000'000, "1,000,000 " + chips},
        {0, 0, ""},
        {-5, 20, "20 " + chips},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shoutCostText(ZELKPOINT, c.first, CHIP, c.second), c.cost) << c.first << " " << c.second;
    }
}

}  // namespace
}  // namespace zelk::test
