/*
 * Hands city war records straight to the FamilyManager singleton and reads the outcome back from
 * its public fields. A turn record updates the areas and fills WarDataList_ with what befell the
 * player's own family, while a status change brings the schedule and, once the war runs, clears
 * the map of owners. Areas, own family and reserved move all live in that one manager, so a test
 * sets what it depends on before it passes a record in.
 */
#include <gmock/gmock.h>

#include "family/family_manager.h"
#include "foundation/foundation_fixture.h"

namespace zelk::test {
namespace {

// Two different ids, neither of them 0, because an owner of 0 means that nobody holds the area.
constexpr int32_t kOwn = 40;
constexpr int32_t kOther = 77;

using How = CITYWAR_AREA_OWNER_CHANGE_HOW;
using Status = CITYWAR_AREA_STATUS;
using Result = CITYWAR_WAR_RESULT;

class WarState : public WithFoundation {
protected:
    // The tests write into the manager's own fields, so the singletons go after each test;
    // otherwise the next one would start with this one's map and family.
    ~WarState() override { destroySingletons(); }

    static FamilyManager& families() { return FamilyManager::Instance(); }

    // Area 5 held by `before`, then a turn after which it is held by `after`, changed so.
    static std::vector<Result> turn(int32_t own, int32_t before, Status statusBefore, How how, int32_t after,
                                    Status statusAfter) {
        // The cases of one test share a manager, so the own family and the whole map are set anew
        // here and nothing of the previous turn counts.
        families().ownFamily().FamilyID_ = own;
        families().SC_CW_CURRENT_INFO_ = {};
        // A reference into the manager's map, so the checks after the turn read what the turn
        // wrote there.
        CITYWAR_AREA_DATA& kept = families().SC_CW_CURRENT_INFO_.AreaData_[5];
        kept = {.AreaIndex_ = 5, .AreaStatus_ = statusBefore, .Owner_ = before, .LandMark_ = 9};
        SC_CW_RST_TURN_INFO record{.NextTurn_ = 12};
        // Every other area went to nobody by a battle.
        for (CITYWAR_AREA_DATA& area : record.AreaData_) area.OwnerChangeHow_ = How::CWGAH_AFTER_WAR;
        // This must follow the loop, which marks area 5 too and would overwrite how it changed
        // hands. LandMark_ is not given, so the 9 kept above shows whether the turn copies more
        // than it should.
        record.AreaData_[5] = {
            .AreaIndex_ = 5, .AreaStatus_ = statusAfter, .OwnerChangeHow_ = how, .Owner_ = after, .CurSoldier_ = 30};
        families().Receive_CW_TurnInfo(record);
        std::vector<Result> results;
        // Nothing here empties the list between turns, so an exact match also demands that each
        // turn starts it afresh. The sequence number of an outcome is the record's NextTurn_, 12.
        for (const CITYWAR_WAR_RESULT_DATA& each : families().WarDataList_) {
            EXPECT_EQ(each.AreaIndex_, 5);
            EXPECT_EQ(each.Seq_, 12);
            results.push_back(each.WarResult_);
        }
        EXPECT_EQ(kept.Owner_, after);
        EXPECT_EQ(kept.CurSoldier_, 30);
        EXPECT_EQ(kept.LandMark_, 9) << "what the turn does not own stays";
        return results;
    }
};

// The outcome follows from the owner and status before the turn, how the area changed hands, and
// the owner and status after it. Area 5, held by 40 and at war, gives a failed defence if 77 holds
// it afterwards, but a defence that still lost it if nobody does. A siege is told only in the turn
// that begins it, and an area both entered and besieged gives two outcomes, the entry first.
TEST_F(WarState, ATurnsOutcomesAreTheOwnFamilysOnly) {
    struct Case {
        std::string_view name;
        int32_t own, before;
        Status statusBefore;
        How how;
        int32_t after;
        Status statusAfter;
        std::vector<Result> expected;
    };
    const Status war = Status::CWAS_WAR;
    const Status held = Status::CWAS_OCCUPIED;
    const Case cases[] = {
        {"kept", kOwn, kOwn, war, How::CWGAH_AFTER_WAR, kOwn, held, {Result::CWWR_SUCCEED_DEFEND}},
        {"lost", kOwn, kOwn, war, How::CWGAH_AFTER_WAR, kOther, held, {Result::CWWR_FAILED_DEFEND}},
        {"left empty", kOwn, kOwn, war, How::CWGAH_AFTER_WAR, 0, held, {Result::CWWR_SUCCEED_DEFEND_BUT_LOST}},
        {"taken", kOwn, kOther, war, How::CWGAH_AFTER_WAR, kOwn, held, {Result::CWWR_SUCCEED_ATTACK}},
        {"moved in", kOwn, 0, held, How::CWGAH_MOVE, kOwn, held, {Result::CWWR_SUCCEED_NOWAR}},
        {"another moved in", kOwn, 0, held, How::CWGAH_MOVE, kOther, held, {}},
        {"besieged", kOwn, kOwn, held, How::CWGAH_NONE, kOwn, war, {Result::CWWR_BECOME_BATTLE_AREA}},
        {"still besieged", kOwn, kOwn, war, How::CWGAH_NONE, kOwn, war, {}},
        {"taken and besieged",
         kOwn,
         0,
         held,
         How::CWGAH_MOVE,
         kOwn,
         war,
         {Result::CWWR_SUCCEED_NOWAR, Result::CWWR_BECOME_BATTLE_AREA}},
        // Without a family nothing is the player's: not the emptied areas, not a move to nobody.
        {"no family, emptied", 0, 0, war, How::CWGAH_AFTER_WAR, 0, held, {}},
        {"no family, moved", 0, 0, held, How::CWGAH_MOVE, 0, war, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(turn(each.own, each.before, each.statusBefore, each.how, each.after, each.statusAfter),
                  each.expected);
    }
}

TEST_F(WarState, ATurnCarriesTheFamilysMoneyAndEndsTheReservedMove) {
    families().SC_CW_CURRENT_INFO_.ReservedMove_[0] = {
        .Seq_ = 4, .FromAreaIndex_ = 2, .ToAreaIndex_ = 3, .SoldierCount_ = 9};
    // Stands for soldier details already fetched for area 8; the turn makes them out of date and
    // sets the index back to 0.
    families().SC_CW_RST_AREA_INFO_SOLDIER_.AreaIndex_ = 8;
    SC_CW_RST_TURN_INFO record{.SoldierCount_ = 15, .Budget_ = -20, .NextTurnUnix_ = 0, .NextTurn_ = 3};
    record.UnionInfo_[0].UnionID_ = 6;
    families().Receive_CW_TurnInfo(record);
    // A budget below zero is taken over as it is, not raised to 0.
    EXPECT_EQ(families().ownFamily().Budget_, -20);
    EXPECT_EQ(families().SC_CW_CURRENT_INFO_.MySoldier_, 15);
    EXPECT_EQ(families().SC_CW_CURRENT_INFO_.CurTurn_, 3);
    EXPECT_EQ(families().SC_CW_CURRENT_INFO_.UnionID_, 6);
    EXPECT_EQ(families().SC_CW_RST_AREA_INFO_SOLDIER_.AreaIndex_, 0);
    // Count, sequence and target are cleared, but the area the move started from is left alone, so
    // the count rather than FromAreaIndex_ tells that no move is reserved.
    const CITYWAR_MOVE_DATA& move = families().SC_CW_CURRENT_INFO_.ReservedMove_[0];
    EXPECT_EQ(move.SoldierCount_, 0);
    EXPECT_EQ(move.Seq_, 0);
    EXPECT_EQ(move.ToAreaIndex_, 0);
    EXPECT_EQ(move.FromAreaIndex_, 2);
    // Second 0 is midnight in UTC and nine in the morning in Korean time, which the manager keeps.
    EXPECT_EQ(families().CW_NextTurn_Time_, (DateTime{.Hour = 9}));
}

TEST_F(WarState, ANewWarEmptiesTheOwnersAndKeepsTheSoldiers) {
    CITYWAR_AREA_DATA& area = families().SC_CW_CURRENT_INFO_.AreaData_[7];
    area = {.AreaStatus_ = CITYWAR_AREA_STATUS::CWAS_WAR, .Owner_ = kOther, .FamilyName_ = "Them", .CurSoldier_ = 12};
    SC_CW_STATUS_CHANGE change{.Status_ = CITYWAR_STATUS::CWS_WAIT};
    change.Schedule_[0] = {.WarSeq_ = 2, .StartUnix_ = 3600};
    families().Receive_CW_StatusChage(change);
    EXPECT_EQ(area.Owner_, kOther) << "a war that waits keeps its map";
    EXPECT_EQ(families().SC_CW_CURRENT_INFO_.WarSeq_, 2);
    EXPECT_EQ(families().CW_Start_Time_, (DateTime{.Hour = 10}));
    // The same record is sent again with only its status changed, so the emptied map can come from
    // nothing but the war's start.
    change.Status_ = CITYWAR_STATUS::CWS_RUNNING;
    families().Receive_CW_StatusChage(change);
    EXPECT_EQ(area.Owner_, 0);
    EXPECT_EQ(area.AreaStatus_, CITYWAR_AREA_STATUS::CWAS_EMPTY);
    EXPECT_EQ(area.FamilyName_, "");
    EXPECT_EQ(area.CurSoldier_, 12);
}

TEST_F(WarState, TheQueriesKnowTheOwnFamilyItsUnionAndTheMapsBounds) {
    families().ownFamily() = {.FamilyID_ = kOwn, .FamliyName_ = "Ours"};
    families().SC_CW_CURRENT_INFO_.AreaData_[1].Owner_ = kOwn;
    families().SC_CW_CURRENT_INFO_.AreaData_[49].Owner_ = kOwn;
    // The areas at 1 and 49 are counted, which takes a walk up to the last index of the map; 50 is
    // already outside and yields no area.
    EXPECT_EQ(families().Get_CW_FamilyAreaCnt(kOwn), 2);
    EXPECT_EQ(families().Get_CW_FamilyAreaCnt(0), 0) << "not the ownerless areas";
    EXPECT_TRUE(families().Get_CW_AreaData(49));
    EXPECT_FALSE(families().Get_CW_AreaData(50));
    EXPECT_TRUE(families().IsMyFamily(kOwn));
    EXPECT_TRUE(families().IsMyFamily("Ours"));
    EXPECT_FALSE(families().IsMyFamily(0));
    families().ownFamily().FamliyName_.clear();
    EXPECT_FALSE(families().IsMyFamily("")) << "an empty name is nobody's";
    EXPECT_FALSE(families().IsMyUnion("")) << "even when the union's name is empty too";

    families().pSC_CW_RST_UNION_LIST = SC_CW_RST_UNION_LIST{};
    // The fourth entry is used so that the search has to go past the first. Id 0 must still not
    // match, although the other entries were given no family.
    families().pSC_CW_RST_UNION_LIST->UnionData_[3].FamilyID_ = kOther;
    EXPECT_TRUE(families().IsMyUnion(kOther));
    EXPECT_FALSE(families().IsMyUnion(0));
}

}  // namespace
}  // namespace zelk::test
