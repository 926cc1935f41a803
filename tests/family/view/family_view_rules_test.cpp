/*
 * Checks the rules by which the family views order members and word times, calling the functions
 * directly without opening a window. The order tests need nothing but their arguments, whereas the
 * time tests first set the shared game clock, since the functions under test read the present from
 * it.
 */
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "family/view/family_view_support.h"
#include "family/view/panel_family_info.h"
#include "foundation/strings/string_manager.h"
#include "support/test_platform.h"

namespace zelk::test {
namespace {

using Status = FAMILY_MEMBER_STATUS;

FAMILY_MEMBER_DATA member(Status status, int64_t donated) {
    return {.Status_ = status, .MemberIndex_ = 1, .Donated_ = donated};
}

// Donation decides first and the position only breaks a tie: leader, vice leader, No. 2, then
// ordinary members. Unequal pairs are given both ways round, because a sort needs a comparison
// whose sign flips with its arguments; equal members give 0.
TEST(FamilyMemberOrder, ALargerDonationLeadsAndTiesGoByPosition) {
    struct Case {
        FAMILY_MEMBER_DATA a, b;
        int expected;
    };
    const Case cases[] = {
        {member(Status::NORMAL, 200), member(Status::ZELK, 100), -1},
        {member(Status::ZELK, 100), member(Status::NORMAL, 200), 1},
        {member(Status::ZELK, 100), member(Status::VICEZELK, 100), -1},
        {member(Status::VICEZELK, 100), member(Status::ZELK, 100), 1},
        {member(Status::VICEZELK, 100), member(Status::NO_2, 100), -1},
        {member(Status::NO_2, 100), member(Status::VICEZELK, 100), 1},
        {member(Status::NO_2, 100), member(Status::NORMAL, 100), -1},
        {member(Status::NORMAL, 100), member(Status::NO_2, 100), 1},
        {member(Status::NORMAL, 100), member(Status::NORMAL, 100), 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << int(each.a.Status_) << " " << each.a.Donated_ << " against "
                                        << int(each.b.Status_) << " " << each.b.Donated_);
        EXPECT_EQ(Panel_Family_Info::OnCustomSort_Rank(each.a, each.b), each.expected);
    }
}

TEST(FamilyMemberOrder, PlacesNameRowsSoThatTheFirstPlaceSortsLast) {
    // The name is 1,000,000 less the place, padded to seven digits so that text order agrees with
    // number order: place 30 gives 0999970, which sorts before place 1 with 0999999.
    EXPECT_EQ(family_view::rowName(1), "0999999");
    EXPECT_EQ(family_view::rowName(30), "0999970");
}

constexpr int64_t kNow = 1'700'000'000;

class FamilyTimes : public testing::Test {
protected:
    FamilyTimes() { gameClock().setUnixNow(kNow); }

    TestPlatform platform_;
};

// Smaller units are cut off, not rounded: 125 seconds read as 2 minutes, and the five left over
// vanish.
TEST_F(FamilyTimes, TheLastLoginReadsInHoursAndMinutesUnderADayAndInDaysAndHoursAfter) {
    EXPECT_EQ(family_view::sinceLastLogin(kNow - (23 * 3600 + 59 * 60)), "23h 59m");
    EXPECT_EQ(family_view::sinceLastLogin(kNow - 25 * 3600), "1d 1h");
    EXPECT_EQ(family_view::sinceLastLogin(kNow - 125), "0h 2m");
}

// The lobby's battle countdown reads the second as the ambient effects see it: paced, as in a window, it turns only on
// their frames, at most a tenth of a second late; each frame keeps every frame's second.
TEST_F(FamilyTimes, TheCountedSecondTurnsOnTheFramesOfTheAmbientEffects) {
    constexpr int64_t kNineHours = 9 * 3600;
    // Starting on a half second puts each turn of the second well inside the run, so one that
    // comes a tenth late is still counted. The second pass goes on from where the first ended,
    // three seconds later and on a half again.
    gameClock().setUnixNow(kNow + 0.5);
    for (const bool paced : {false, true}) {
        SCOPED_TRACE(paced ? "paced" : "every frame");
        gameClock().setPacesAmbience(paced);
        int64_t shown = family_view::koreanCountedNow();
        int turns = 0;
        for (int frame = 0; frame < 3 * 60; ++frame) {
            gameClock().advanceFrame(engine::kFrameSeconds);
            const int64_t now = family_view::koreanCountedNow();
            const double real = gameClock().unixNow() + kNineHours;
            // With a real time of 10.05 both 10 and 9 are accepted; from 10.1 on only 10 is.
            if (paced)
                EXPECT_TRUE(now == static_cast<int64_t>(real) || now == static_cast<int64_t>(real - 0.1)) << frame;
            else
                EXPECT_EQ(now, static_cast<int64_t>(real)) << frame;
            if (now == shown) continue;
            ++turns;
            EXPECT_EQ(now, shown + 1);
            EXPECT_TRUE(gameClock().ambientStepDue(engine::kAmbientHertz)) << frame;
            shown = now;
        }
        EXPECT_EQ(turns, 3);
    }
    // The clock is shared, and the loop leaves it paced, which later tests would inherit.
    gameClock().setPacesAmbience(false);
}

TEST_F(FamilyTimes, TheBattleCountdownShortensAsTheMomentComes) {
    const auto inKorea = [](int64_t seconds) {
        // The battle's moments are kept in Korean standard time, nine hours ahead.
        const int64_t korean = kNow + 9 * 3600 + seconds;
        // The whole span goes into Day and Second, with 1 added because days count from 1. For an
        // offset of 0 that is day 19677 and second 26000, so the countdown has to cope with a day
        // far beyond any month.
        DateTime moment{};
        moment.Year = 1970;
        moment.Day = 1 + static_cast<int>(korean / 86400);
        moment.Second = static_cast<int>(korean % 86400);
        return moment;
    };
    EXPECT_EQ(family_view::battleCountdown(inKorea(2 * 3600 + 5 * 60 + 30)), "2h 5m");
    EXPECT_EQ(family_view::battleCountdown(inKorea(26 * 3600 + 3 * 60)), "1d 2h 3m");
    EXPECT_EQ(family_view::battleCountdown(inKorea(4 * 60 + 10)), "4m 10s");
    EXPECT_EQ(family_view::battleCountdown(inKorea(30)), tr("WORD_LESS_THAN_MINUTE", 1));
    // A moment already ten minutes past reads like one about to come, never as a negative time.
    EXPECT_EQ(family_view::battleCountdown(inKorea(-600)), tr("WORD_LESS_THAN_MINUTE", 1));
}

}  // namespace
}  // namespace zelk::test
