/*
 * Checks the war map's rules on records built by hand: which neighbour indexes count, what a tap
 * on an area means in each state of the map, and how many soldiers are already promised to leave.
 */
#include "territory/model/war_map.h"

#include <gmock/gmock.h>

namespace zelk::test {
namespace {

SC_CW_CURRENT_INFO warWith37() {
    SC_CW_CURRENT_INFO war;
    // 44 stands behind the closing 0, so it is no neighbour of 37.
    war.AreaData_[37].NearAreaIndex_ = {34, 36, 38, 0, 44};
    war.AreaData_[38].NearAreaIndex_ = {37};
    return war;
}

TEST(WarMap, NeighboursEndAtTheFirstZeroAndPassOverIndexesOffTheMap) {
    CITYWAR_AREA_DATA area;
    area.NearAreaIndex_ = {34, 50, 36, 255, 38, 0, 44};
    EXPECT_THAT(mapNeighbours(area), testing::ElementsAre(34, 36, 38));
    area.NearAreaIndex_ = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_THAT(mapNeighbours(area), testing::SizeIs(10)) << "ten neighbours need no closing 0";
    EXPECT_THAT(mapNeighbours(CITYWAR_AREA_DATA{}), testing::IsEmpty());

    const SC_CW_CURRENT_INFO war = warWith37();
    // Area 36 has no neighbours of its own in this record, so the answer has to come from the list
    // of 37.
    EXPECT_TRUE(IsNearArea(war, 36, 37));
    EXPECT_FALSE(IsNearArea(war, 0, 37));
    EXPECT_FALSE(IsNearArea(war, 37, 60));
}

TEST(WarMap, ATapSelectsOrChoosesTheMovesTargetByTheMapsState) {
    using Status = MAP_CONTROL_STATUS;
    const SC_CW_CURRENT_INFO war = warWith37();
    struct Case {
        Status status;
        uint8_t tapped;
        AreaTap outcome;
    };
    // Area 37 is the one selected throughout; 12 can be selected first, but is no target for a
    // move, as it does not border 37.
    for (const Case& each :
         {Case{Status::NONE, 12, AreaTap::Select}, Case{Status::NONE, 0, AreaTap::Ignored},
          Case{Status::NONE, 50, AreaTap::Ignored}, Case{Status::SELECT_MOVE, 37, AreaTap::SameArea},
          Case{Status::SELECT_MOVE, 38, AreaTap::MoveThere}, Case{Status::SELECT_MOVE, 12, AreaTap::Ignored},
          Case{Status::SELECT_INPUT, 38, AreaTap::Ignored}, Case{Status::SELECT_RETURNTOBASE, 38, AreaTap::Ignored}}) {
        EXPECT_EQ(tapOnArea(war, each.status, 37, each.tapped), each.outcome)
            << int(each.status) << " tapping " << int(each.tapped);
    }
}

TEST(WarMap, TheSoldiersReservedToLeaveStopAtTheFirstEmptyMove) {
    SC_CW_RST_AREA_INFO_SOLDIER area{.SoldierCount_ = 100, .AreaIndex_ = 37};
    area.SoldierMoveData_[0].SoldierCount_ = 30;
    area.SoldierMoveData_[1].SoldierCount_ = 10;
    // Element 2 stays empty, so these 50 are not counted: 30 + 10 = 40.
    area.SoldierMoveData_[3].SoldierCount_ = 50;
    EXPECT_EQ(reservedToLeave(area), 40);
}

}  // namespace
}  // namespace zelk::test
