// The special event's record and its counts without a screen.

#include <gtest/gtest.h>

#include "events/sp_event_manager.h"
#include "foundation/foundation_fixture.h"
#include "net/wire/codec.h"

namespace zelk {
namespace {

class SpecialEvent : public test::WithFoundation {};

TEST_F(SpecialEvent, EntriesAreWholeGoalsReachedAndAGoalOfZeroGivesNone) {
    EXPECT_EQ(wire::sizeOf<SC_RST_SP_EVENT_INFO>(), 1056u);
    // Entries are current divided by goal, rounded down: 7 of 3 gives 2 and drops the 1 left over.
    // A goal of 0 cannot be divided by, and -1 would give a negative count, so both must give 0.
    for (const auto [current, goal, entries] :
         {std::tuple<int64_t, int64_t, int64_t>{7, 3, 2}, {2, 3, 0}, {3, 3, 1}, {5, 0, 0}, {0, 0, 0}, {4, -1, 0}}) {
        EXPECT_EQ(spEventEntries(current, goal), entries) << current << " of " << goal;
    }
}

TEST_F(SpecialEvent, AChangeKeepsTheStateAndPicturesAndTellsTheOpenPopup) {
    auto& event = SP_EventManager::Instance();
    event.Receive_SP_Event_Info(
        {.Result_ = SP_EVENT_STATUS::RUNNING, .GoalValue_ = 3, .URL_Main_ = "http://h/ev/main.png"});
    int refreshed = 0;
    event.onSP_Event_Change_ = [&] { ++refreshed; };
    // This message sets neither a status nor a picture, so those received before must survive it.
    event.Receive_SP_Event_Change({.EventType_ = 1, .GoalValue_ = 3, .CurValue_ = 7});
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(event.CurValue_(), 7);
    EXPECT_EQ(event.Result_(), SP_EVENT_STATUS::RUNNING);
    EXPECT_EQ(event.URL_Main_().substr(0, 12), "http://h/ev/");
    // The callback refers to a local of this test, so it is taken off before the end. The next
    // change has no listener and must still go through.
    event.onSP_Event_Change_ = {};
    event.Receive_SP_Event_Change({.CurValue_ = 8});
    EXPECT_EQ(refreshed, 1);
}

}  // namespace
}  // namespace zelk
