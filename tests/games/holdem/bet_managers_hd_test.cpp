#include "games/holdem/view/bet_managers_hd.h"

#include <gmock/gmock.h>

#include <tuple>

#include "engine/core/scenes.h"
#include "foundation/const_values.h"
#include "foundation/foundation_fixture.h"
#include "foundation/resource_manager.h"
#include "foundation/sounds/sound_manager.h"

namespace zelk::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

// The nine round bets and the pot of the Hold'em table, each on places in a row.
class HoldemChips : public WithFoundation {
protected:
    HoldemChips() {
        addPokerChipRecipes();
        SoundManager::Instance().played.connect(&root, [this](SOUND_NUMBER id) { heard.push_back(id); });
        bets.bind(places(root.createChild("Bets"), 9), root.createChild("BetBase"), flights);
        bets.Init_HD();
        pot.bind(places(root.createChild("Pot"), 13), root.createChild("PotBase"), flights);
        pot.Init_HD();
    }

    static Node& places(Node& parent, int count) {
        Node& positions = parent.createChild("PositionRoot_");
        for (int place = 0; place < count; ++place) positions.createChild().setPosition({float(place), 0, 0});
        return positions;
    }

    int heardOf(SOUND_NUMBER id) const { return static_cast<int>(std::ranges::count(heard, id)); }

    Node& root = scenes().root().createChild("Views");
    Node& flights = root.createChild("Flights");
    BetManager_Player_HD& bets = root.add<BetManager_Player_HD>();
    BetManager_Pot_HD& pot = root.createChild("PotManager").add<BetManager_Pot_HD>();
    std::vector<SOUND_NUMBER> heard;
};

// 12,345 is two objects of five, highest first, 0.05 s apart, with the shadow 0.3 s after the second.
TEST_F(HoldemChips, ABetDropsInObjectsOfFiveHighestFirst) {
    EXPECT_THAT(breakChips(12'345), ElementsAre(Pair(10'000, 1), Pair(1'000, 2), Pair(100, 3), Pair(10, 4)));
    bets.DrawChip(3, 12'345);
    world.run(0.02);
    ASSERT_EQ(bets.stackCount(3), 2);
    const auto dropped = [this](int object) {
        return bets.Chip_List_[3][object]->position() != ConstValues::CARD_HIDE_POS_;
    };
    EXPECT_TRUE(dropped(0));
    EXPECT_FALSE(dropped(1)) << "the second waits 0.05 s";
    world.run(0.05);
    EXPECT_TRUE(dropped(1));
    EXPECT_EQ(bets.chipsAt(3), 10);
    const ChipBase_PK& first = *bets.Chip_List_[3][0]->getInChildren<ChipBase_PK>();
    EXPECT_EQ(first.faces().materialOf(0), ResourceManager::Instance().GetChipMaterial_PK(10'000));
    EXPECT_FALSE(bets.ChipShadowList_[3]->activeSelf());
    world.run(0.35);
    EXPECT_TRUE(bets.ChipShadowList_[3]->activeSelf());
    EXPECT_FALSE(bets.ChipShadowList_[2]->activeSelf());
}

// Less than the smallest chip draws nothing, and neither does a place beyond the nine.
TEST_F(HoldemChips, NothingIsDrawnBelowTheSmallestChipOrOffTheTable) {
    bets.DrawChip(3, 5);
    bets.DrawChip(9, 1'000);
    bets.DrawChip(2, 0);
    world.run(1);
    EXPECT_TRUE(bets.Chip_List_.empty());
    EXPECT_FALSE(bets.ChipShadowList_[3]->activeSelf());
}

// A stack shows at most 25 chips: a sixth full object drops at that height and is gone 0.3 s after the wait, and no
// later use of the place touches it.
TEST_F(HoldemChips, AStackKeepsFiveObjects) {
    for (int bet = 0; bet < 6; ++bet) bets.DrawChip(4, 111'110);
    world.run(0.35);
    EXPECT_EQ(bets.stackCount(4), 6);
    world.run(0.35);
    EXPECT_EQ(bets.stackCount(4), 5);
    EXPECT_EQ(bets.chipsAt(4), 30);
    bets.PushUsingChip(4);
    EXPECT_EQ(bets.stackCount(4), 0);
    EXPECT_EQ(bets.chipsAt(4), 0);
}

// Laying a stack at once plays no clip to its end later and no sound.
TEST_F(HoldemChips, PuttingAStackIsSilentAndAtOnce) {
    bets.PutChip(1, 2'000);
    world.run(engine::kFrameSeconds);
    EXPECT_EQ(bets.stackCount(1), 1);
    EXPECT_TRUE(bets.ChipShadowList_[1]->activeSelf());
    world.run(0.5);
    EXPECT_TRUE(heard.empty());
}

// The round's stack flies as flat chips: the 3D chips vanish at once; nothing flies for no amount or no stack.
TEST_F(HoldemChips, ARoundsStackFliesToThePot) {
    bets.PutChip(2, 1'000);
    world.run(engine::kFrameSeconds);
    bets.MoveChip_2D(pot.firstSpot(), 2, 1, 1, 0, 0, 0.5f);
    bets.MoveChip_2D(pot.firstSpot(), 5, 1, 1, 1'000, 1'000, 0.5f);
    EXPECT_TRUE(bets.HD_ChipAni2D_MoveList_.empty());
    EXPECT_TRUE(bets.Chip_List_[2][0]->activeSelf());
    bets.MoveChip_2D(pot.firstSpot(), 2, 1, 1, 1'000, 1'000, 0.5f);
    EXPECT_EQ(bets.HD_ChipAni2D_MoveList_.size(), 1u);
    EXPECT_FALSE(bets.Chip_List_[2][0]->activeSelf());
    EXPECT_EQ(heardOf(SOUND_NUMBER::CHIP_MOVE), 1);
    bets.PushUsingChip(2);
    EXPECT_TRUE(bets.HD_ChipAni2D_MoveList_.empty());
}

// A fresh heap of full objects goes 0, 1, 0, 1, since a repeat moves on; at 25 its band's stack 1 repeats, so 2.
TEST_F(HoldemChips, TheHeapGrowsRoundItsFirstStacks) {
    std::vector<float> spots;
    for (int object = 0; object < 5; ++object) spots.push_back(pot.GetPosition_HD(5).x);
    EXPECT_THAT(spots, ElementsAre(0, 1, 0, 1, 2));
}

// In the band 125 to 140 the preferred stack of 1, 6 and 12 gives way to a less filled one.
TEST_F(HoldemChips, TheBalancingBandPrefersTheEmptierStack) {
    std::vector<int> counts(13, 0);
    counts[1] = 10;
    counts[6] = 3;
    counts[12] = 7;
    for (const auto& [drawn, spot] : {std::pair{2, 6}, std::pair{3, 6}, std::pair{1, 1}}) {
        EXPECT_EQ(BetManager_Pot_HD::spotOf(130, counts, [drawn](int, int) { return drawn; }), spot) << drawn;
    }
}

// A band's draw is between its two ends, the upper excluded: one a step apart is no choice at all.
TEST_F(HoldemChips, TheRandomBandsDrawBelowTheirUpperEnd) {
    const std::vector<int> counts(13, 0);
    for (const auto& [total, low, high] : {std::tuple{105, 9, 12}, std::tuple{120, 2, 3}, std::tuple{78, 5, 6},
                                           std::tuple{185, 4, 5}, std::tuple{200, 10, 12}, std::tuple{300, 0, 12}}) {
        std::vector<std::pair<int, int>> asked;
        const auto highest = [&asked](int from, int below) {
            asked.emplace_back(from, below);
            return below - 1;
        };
        const int spot = BetManager_Pot_HD::spotOf(total, counts, highest);
        EXPECT_EQ(spot, high - 1) << total;
        EXPECT_TRUE(asked.empty() || asked == std::vector{std::pair(low, high)}) << total;
    }
}

// Two winners of a pot of 1,000 with 10 objects: the first takes 5, the second all that are left.
TEST_F(HoldemChips, WinnersShareTheHeap) {
    for (int object = 0; object < 10; ++object) pot.PutChip(10);
    world.run(engine::kFrameSeconds);
    ASSERT_EQ(pot.ChipList_.size(), 10u);
    Node& seat = root.createChild("Seat");
    pot.MoveChip_2D(seat, 2, 1, 1'000, 500, 0.5f);
    EXPECT_EQ(pot.ChipList_.size(), 5u);
    pot.MoveChip_2D(seat, 2, 2, 1'000, 400, 0.5f);
    EXPECT_TRUE(pot.ChipList_.empty());
    pot.PushUsingChip_All();
    EXPECT_EQ(pot.TotalChipCount_, 0);
}

}  // namespace
}  // namespace zelk::test
