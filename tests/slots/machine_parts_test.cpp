/*
 * Checks the parts a slot machine is built from: money texts, the counter that rolls a sum up, bet
 * steps, reel strips, wilds that travel between grids, and the saved play mode. The counter and
 * the wilds are driven by calling their update methods in a loop, so durations are counted in
 * calls. A journey needs its calls in order: AddNewWild, Clear_Member_act, FindNewPlace for a new
 * cell, MoveStart, then MoveProcess until the angle reaches 90.
 */
#include <gmock/gmock.h>

#include <random>

#include "platform/files.h"
#include "slots/model/bet_steps.h"
#include "slots/model/money_counter.h"
#include "slots/model/moving_wilds.h"
#include "slots/model/play_mode_settings.h"
#include "slots/model/reel_strip.h"
#include "support/temporary_folder.h"

namespace zelk::test {
namespace {

using namespace slots;

TEST(MoneyTexts, ShortFormsCutByThousands) {
    // Digits are cut, not rounded: 999,999 is still written in full, while 1,234,567 loses its
    // last group and becomes 1,234K. Two groups stay here; the thousand form below keeps one, so
    // the same amount becomes 1M.
    const std::pair<int64_t, const char*> omitted[] = {
        {999'999, "999,999"}, {1'234'567, "1,234K"}, {12'345'678'901, "12,345M"}, {1'234'567'890'123, "1,234B"}};
    for (const auto& [amount, text] : omitted) EXPECT_EQ(longMoney_Omit(amount), text) << amount;
    const std::pair<int64_t, const char*> thousands[] = {{12'345, "12,345"}, {123'456, "123K"}, {1'234'567, "1M"}};
    for (const auto& [amount, text] : thousands) EXPECT_EQ(longMoney_Omit_thousand(amount), text) << amount;
}

TEST(MoneyCounter, TheStepRollsAndTheDurationFollowsTheAmount) {
    EXPECT_DOUBLE_EQ(DisplayIncreaseMoney::automaticSeconds(5000), 9.2);
    EXPECT_DOUBLE_EQ(DisplayIncreaseMoney::rolledStep(9.06), 9.89);
    EXPECT_DOUBLE_EQ(DisplayIncreaseMoney::rolledStep(1234.5), 1222.89);
    EXPECT_DOUBLE_EQ(DisplayIncreaseMoney::rolledStep(5678.9), 5777.89);

    DisplayIncreaseMoney counter;
    std::string shown;
    counter.InitInstance([&](const std::string& text) { shown = text; });
    // 5000 over the automatic 9.2 seconds at 60 frames a second is about 9.06 a frame, which
    // rolledStep turns into 9.89.
    counter.Initialize(5000, false, false, 0, 1.0 / 60);
    EXPECT_DOUBLE_EQ(counter.step(), 9.89);
    int steps = 0;
    while (counter.UpdateMoneyCount()) ++steps;
    EXPECT_EQ(shown, "5,000");
    // The update that reaches the total returns false and so escapes the loop's count; adding one
    // brings it in.
    EXPECT_EQ(steps + 1, 506);  // 5000 / 9.89, rounded up
}

TEST(MoneyCounter, AccumulatingCountsOnFromWhatIsShownForTwoSeconds) {
    DisplayIncreaseMoney counter;
    std::string shown;
    counter.InitInstance([&](const std::string& text) { shown = text; });
    counter.UpdateMoneyCount_Instantly(1000);
    // The 1000 already shown is the start, and the step comes from the added 600 alone: 600 / 120
    // is 5, rolled to 5.89.
    counter.Initialize(600, true, false, 9, 1.0 / 60);
    EXPECT_EQ(counter.Get_TotalM(), 1600);
    EXPECT_DOUBLE_EQ(counter.step(), 5.89);  // 600 over 120 frames
    counter.SetCurrentCountMoneyInstatnt();
    EXPECT_FALSE(counter.IsStillUpdate());
    EXPECT_EQ(shown, "1,600");
}

TEST(BetSteps, EighteenStepsAndAStoredStepOutsideIsClamped) {
    EXPECT_EQ(betUnitsOf(1), 1);
    EXPECT_EQ(betUnitsOf(7), 30);
    EXPECT_EQ(betUnitsOf(18) * 100, 2'000'000);
    for (const int64_t stored : {-3, 0}) EXPECT_EQ(clampBetStep(stored), 1);
    EXPECT_EQ(clampBetStep(40), 18);
}

TEST(ReelStrips, EachHoldsTheCountsOfItsSymbolsWhateverTheShuffle) {
    std::mt19937 random(5);
    for (int reel = 0; reel < 20; ++reel) {
        const ReelStrip strip = makeReelStrip(random);
        std::array<int, 11> counts{};
        for (const int symbol : strip) ++counts[symbol];
        auto expected = kStripCounts;
        // Positions beyond the 44 that kStripCounts accounts for hold symbol 0, so a change of
        // strip length alters that one count only.
        expected[0] += kStripLength - 44;
        EXPECT_EQ(counts, expected);
    }
}

class MovingWildsTest : public testing::Test {
protected:
    MovingWilds wilds;
    const singletonUser& user = singletonUser::GetInstance();

    // Moves until the angle reaches 90 and returns the frames that took, counted from the current
    // angle. The limit of 100 turns a journey that never ends into a failed expectation rather
    // than a hung test.
    int framesToArrive(bool quick) {
        int frames = 0;
        while (wilds.angle() < 90 && frames < 100) {
            wilds.MoveProcess(quick);
            ++frames;
        }
        return frames;
    }
};

TEST_F(MovingWildsTest, TwelveAtMostAndAWildThatMovedInIsNotCountedTwice) {
    // Fills cells row by row, five to a row; the thirteenth, at reel 2, row 2, finds no room.
    for (int cell = 0; cell < 13; ++cell) wilds.AddNewWild(cell % 5, cell / 5);
    EXPECT_EQ(wilds.GetCount(), 12);

    MovingWilds one;
    one.AddNewWild(0, 0);
    one.Clear_Member_act();
    one.FindNewPlace(3, 2);
    one.MoveStart();
    while (one.angle() < 90) one.MoveProcess(false);
    one.AddNewWild(3, 2);
    EXPECT_EQ(one.GetCount(), 1);
    EXPECT_FLOAT_EQ(one.slot(0).position.x, user.GetFixPosX(3));
    EXPECT_FLOAT_EQ(one.slot(0).position.y, user.GetFixPosY(2));
}

TEST_F(MovingWildsTest, APathAlongOneReelMovesInYOnlyAndTakesAboutTwentyOneFrames) {
    wilds.AddNewWild(2, 0);
    wilds.Clear_Member_act();
    wilds.FindNewPlace(2, 3);
    wilds.MoveStart();
    float lastY = wilds.slot(0).position.y;
    for (int frame = 0; frame < 5; ++frame) {
        wilds.MoveProcess(false);
        EXPECT_FLOAT_EQ(wilds.slot(0).position.x, user.GetFixPosX(2));
        EXPECT_LE(wilds.slot(0).position.y, lastY);
        lastY = wilds.slot(0).position.y;
    }
    EXPECT_EQ(framesToArrive(false) + 5, 21);
    EXPECT_FLOAT_EQ(wilds.slot(0).position.y, user.GetFixPosY(3));
}

TEST_F(MovingWildsTest, AStopTapAfterTheWildsSetOutLetsThemGoOn) {
    wilds.AddNewWild(0, 0);
    wilds.Clear_Member_act();
    wilds.FindNewPlace(3, 2);
    wilds.MoveStart();
    for (int frame = 0; frame < 5; ++frame) wilds.MoveProcess(false);
    const float x = wilds.slot(0).position.x;
    const float angle = wilds.angle();
    // A second MoveStart during the journey must change nothing: were the angle set back to 0, the
    // wild would begin its way again.
    wilds.MoveStart();
    EXPECT_FLOAT_EQ(wilds.angle(), angle);
    wilds.MoveProcess(false);
    EXPECT_GT(wilds.slot(0).position.x, x);
    framesToArrive(false);
    EXPECT_FLOAT_EQ(wilds.slot(0).position.x, user.GetFixPosX(3));

    // The next placing sets out again.
    wilds.Clear_Member_act();
    wilds.FindNewPlace(1, 0);
    wilds.MoveStart();
    EXPECT_FLOAT_EQ(wilds.angle(), 0);
    framesToArrive(false);
    EXPECT_FLOAT_EQ(wilds.slot(0).position.x, user.GetFixPosX(1));
}

TEST_F(MovingWildsTest, AWildWithoutAPlaceInTheNextGridLeavesTheScreen) {
    wilds.AddNewWild(0, 0);
    wilds.AddNewWild(4, 3);
    wilds.Clear_Member_act();
    wilds.FindNewPlace(1, 1);
    wilds.MoveStart();
    // Two wilds but one new place: MoveStart takes the unplaced one out of the count and hides it
    // before the first frame of movement.
    EXPECT_EQ(wilds.GetCount(), 1);
    EXPECT_TRUE(wilds.slot(0).mb_shown);
    EXPECT_FALSE(wilds.slot(1).mb_shown);
    framesToArrive(true);
    EXPECT_FLOAT_EQ(wilds.slot(0).position.x, user.GetFixPosX(1));
}

TEST(PlayModeFile, DefaultsWithoutAFileAndWhatWasSavedAfter) {
    TemporaryFolder folder;
    const auto file = folder.path() / kPlayModeFile;
    EXPECT_FALSE(loadPlayMode(file));
    const MyscrpitableObject defaults;
    EXPECT_EQ(defaults.mi_autospincount, 100);
    EXPECT_FALSE(defaults.mb_quickspin);
    EXPECT_TRUE(defaults.mb_turbospin && defaults.mb_sound);
    EXPECT_EQ(defaults.ml_betamount, 1);

    ASSERT_TRUE(savePlayMode(file, {.mb_sound = false, .mi_autospincount = 50, .ml_betamount = 7}));
    const auto loaded = loadPlayMode(file);
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(loaded->mb_sound);
    EXPECT_EQ(loaded->mi_autospincount, 50);
    EXPECT_EQ(loaded->ml_betamount, 7);

    // An older file without the turbo switch keeps the value that the reader starts from.
    ASSERT_TRUE(platform::writeFile(file, R"({"mb_sound": true, "mi_autospincount": 30})"));
    // False is chosen because the built-in default is true; only then does the result show that
    // the caller's value stood in for the missing key.
    const auto older = loadPlayMode(file, {.mb_turbospin = false});
    ASSERT_TRUE(older);
    EXPECT_FALSE(older->mb_turbospin);
    EXPECT_EQ(older->mi_autospincount, 30);
}

}  // namespace
}  // namespace zelk::test
