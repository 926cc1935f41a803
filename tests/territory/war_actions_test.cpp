#include "territory/model/war_actions.h"

#include <gmock/gmock.h>

#include "territory/model/war_result_steps.h"

namespace zelk::test {
namespace {

using AreaStatus = CITYWAR_AREA_STATUS;

TEST(WarActions, TheBarOffersWhatTheAreasHolderAllows) {
    std::array<CITYWAR_UNION_DATA, 2> unions{};
    unions[0].UnionID_ = 9;
    unions[1].UnionID_ = 12;
    struct Case {
        AreaStatus status;
        int32_t owner;
        int32_t unionId;
        int32_t familyAreas;
        WarActions expected;
    };
    const auto area = [](AreaStatus status, int32_t owner, int32_t unionId) {
        return CITYWAR_AREA_DATA{.AreaStatus_ = status, .Owner_ = owner, .UnionID_ = unionId};
    };
    for (const Case& each : {
             Case{AreaStatus::CWAS_EMPTY, 0, 0, 0, {.input = true, .title = "CITYWAR_AREA_DEFAULT"}},
             Case{AreaStatus::CWAS_EMPTY, 0, 0, 2, {.title = "CITYWAR_AREA_DEFAULT"}},
             Case{AreaStatus::CWAS_OCCUPIED,
                  5,
                  0,
                  2,
                  {.input = true, .move = true, .returnToBase = true, .title = "CITYWAR_AREA_MY"}},
             Case{AreaStatus::CWAS_WAR, 5, 0, 2, {.input = true, .returnToBase = true, .title = "CITYWAR_AREA_MY"}},
             Case{AreaStatus::CWAS_OCCUPIED,
                  9,
                  9,
                  2,
                  {.whisper = true, .unionCancel = true, .title = "CITYWAR_AREA_UNION"}},
             Case{AreaStatus::CWAS_OCCUPIED, 12, 12, 2, {.whisper = true, .title = "CITYWAR_AREA_ENEMY"}},
             Case{AreaStatus::CWAS_OCCUPIED,
                  7,
                  0,
                  0,
                  {.input = true, .whisper = true, .unionRequest = true, .title = "CITYWAR_AREA_ENEMY"}},
         }) {
        const WarActions got = warActionsFor(area(each.status, each.owner, each.unionId), 5, each.familyAreas, unions);
        const auto flags = [](const WarActions& a) {
            return std::array{a.input, a.move, a.returnToBase, a.whisper, a.unionRequest, a.unionCancel};
        };
        EXPECT_EQ(flags(got), flags(each.expected)) << each.expected.title << " held by " << each.owner;
        EXPECT_EQ(got.title, each.expected.title);
    }
}

TEST(WarResultSteps, RewardsArePendingInSlotOrderAndCountUpInTheirSteps) {
    SC_CW_RST_TURN_INFO turn;
    turn.Rewards_[0] = {REWARD_TYPE{31}, 0};
    turn.Rewards_[1] = {REWARD_TYPE{1}, 500};
    EXPECT_EQ(firstPendingReward(turn), 1) << "a slot of 0 is never shown";
    EXPECT_FALSE(rewardAdvancesByItself(turn, 1));
    turn.Rewards_[2] = {REWARD_TYPE{32}, 3000};
    EXPECT_TRUE(rewardAdvancesByItself(turn, 1));
    turn.Rewards_[1] = {};
    turn.Rewards_[2] = {};
    EXPECT_EQ(firstPendingReward(turn), std::nullopt);

    EXPECT_EQ(chipCountStep(12'000), 200);
    EXPECT_EQ(chipCountStep(59), 1);
    std::vector<int64_t> soldiers;
    for (int64_t shown = 0; shown < 35;) soldiers.push_back(shown += approachStep(shown, 35));
    EXPECT_THAT(soldiers, testing::ElementsAre(3, 6, 8, 10, 12, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
                                               29, 30, 31, 32, 33, 34, 35));
}

}  // namespace
}  // namespace zelk::test
