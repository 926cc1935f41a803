#include "territory/model/soldier_counts.h"

#include <gmock/gmock.h>

namespace zelk::test {
namespace {

TEST(SoldierCounts, StepsCycleAndTypedTextThatIsNoNumberIsNone) {
    int index = 0;
    std::vector<int32_t> steps;
    for (int turn = 0; turn < 5; ++turn) {
        steps.push_back(kSoldierCountSteps[index]);
        index = nextSoldierCountStep(index);
    }
    EXPECT_THAT(steps, testing::ElementsAre(1, 5, 10, 50, 1));
    for (const std::string_view text : {"", "abc", "12x", "1.5", "99999999999"}) {
        EXPECT_EQ(typedSoldierCount(text), 0) << text;
    }
    EXPECT_EQ(typedSoldierCount("-7"), -7);
}

TEST(SoldierCounts, AreaIndexesOfTheMapRunFromOneToFortyNine) {
    for (const int index : {0, 50, 255}) EXPECT_FALSE(isMapArea(index)) << index;
    for (const int index : {1, 37, 49}) EXPECT_TRUE(isMapArea(index)) << index;
}

TEST(SoldierCounts, APurchaseGoesNoFurtherThanTheGoldCovers) {
    SoldierPurchase buy{.cityGold = 20'000, .price = 1'000};
    buy.plus(50);
    EXPECT_EQ(buy.count, 20);
    EXPECT_EQ(buy.needGold(), 20'000);
    EXPECT_FALSE(buy.canGrow()) << "no click once the gold is spent";
    buy.type("25");
    EXPECT_EQ(buy.count, 20);
    buy.count = 3;
    buy.minus(5);
    EXPECT_EQ(buy.count, 0);

    // 3,000,000 at 1,000 does not fit 32 bits: reckoned in 64, it is too dear and comes down to what the gold buys.
    buy.type("3000000");
    EXPECT_EQ(buy.count, 20);
    SoldierPurchase rich{.cityGold = 4'000'000'000, .price = 1'000};
    rich.type("3000000");
    EXPECT_EQ(rich.count, 3'000'000);
    EXPECT_EQ(rich.needGold(), 3'000'000'000);
}

TEST(SoldierCounts, AMoveKeepsToWhatTheSourceHasLeft) {
    struct Case {
        SoldierMoveKind kind;
        int32_t soldiers;
        int32_t reserved;
        int32_t shown;
        int32_t plusStopsAt;
    };
    for (const Case& each :
         {Case{SoldierMoveKind::Move, 100, 40, 60, 60}, Case{SoldierMoveKind::Return, 100, 0, 90, 90},
          Case{SoldierMoveKind::Input, 30, 0, 30, 30}}) {
        SoldierMove move{.kind = each.kind, .soldiers = each.soldiers, .reserved = each.reserved, .minimum = 10};
        EXPECT_EQ(move.shown(), each.shown);
        for (int press = 0; press < 10; ++press) move.plus(50);
        EXPECT_EQ(move.count, each.plusStopsAt);
        EXPECT_FALSE(move.canGrow());
    }
    SoldierMove back{.kind = SoldierMoveKind::Return, .soldiers = 100, .minimum = 10};
    EXPECT_TRUE(back.type("100"));
    EXPECT_EQ(back.count, 100) << "typing passes the return's cap, as it always has";

    SoldierMove move{.kind = SoldierMoveKind::Move, .soldiers = 50, .minimum = 5};
    move.type("3");
    EXPECT_EQ(move.count, 5);
    EXPECT_FALSE(move.type(""));
    EXPECT_EQ(move.count, 0);

    SoldierMove spent{.kind = SoldierMoveKind::Move, .soldiers = 40, .reserved = 40, .minimum = 5};
    EXPECT_TRUE(spent.nothingLeft());
    spent.plus(10);
    EXPECT_EQ(spent.count, 0);
}

TEST(SoldierCounts, ALendingIsNeverNegativeNorMoreThanTheReserveHasFree) {
    // 100 in the reserve with 30 put down this turn.
    SoldierLend lend{.possible = 100 - 30};
    lend.type("500");
    EXPECT_EQ(lend.count, 70);
    lend.type("-5");
    EXPECT_EQ(lend.count, 0) << "a negative count is none";
    lend.minus(5);
    EXPECT_EQ(lend.count, 0);
    for (int press = 0; press < 3; ++press) lend.plus(50);
    EXPECT_EQ(lend.count, 70);
}

}  // namespace
}  // namespace zelk::test
