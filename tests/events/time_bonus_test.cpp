// The time bonus's rules without a screen: the deadline, the day's count, the track and the booking of a payout.

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "events/coupon_manager_etc.h"
#include "events/time_bonus_manager.h"
#include "foundation/enums/reward_type.h"
#include "foundation/foundation_fixture.h"
#include "foundation/user_info_manager.h"

namespace zelk {
namespace {

class TimeBonus : public test::WithFoundation {};

TEST_F(TimeBonus, TheTrackShowsNineStepsAndPointsAtTheNextChest) {
    struct Case {
        int today, first;
        std::optional<float> pointer;
    };
    // The next chest is number today + 1, and places lie 99 apart from -353: after 8 chests comes
    // the ninth, at -353 + 8 * 99 = 439. The track starts at 1, 10 or 19 and goes no further, so
    // chest 28 stands in a tenth place at 538. From 28 on there is no pointer.
    const Case cases[] = {{0, 1, -353},   {8, 1, 439},   {9, 10, -353},          {17, 10, 439},
                          {18, 19, -353}, {27, 19, 538}, {28, 19, std::nullopt}, {40, 19, std::nullopt}};
    for (const Case& c : cases) {
        const TreasureChestTrack track = treasureChestTrack(c.today);
        EXPECT_EQ(track.first, c.first) << c.today;
        EXPECT_EQ(track.pointerX, c.pointer) << c.today;
    }
}

TEST_F(TimeBonus, TheExplanationGivesTheWaitInWholeMinutes) {
    // Minutes are rounded down but not below 1: 45 seconds give 1 and 3599 give 59. A wait of 0 or
    // less gives 30.
    for (const auto [seconds, minutes] :
         {std::pair{0, 30}, {-5, 30}, {45, 1}, {60, 1}, {61, 1}, {1800, 30}, {3599, 59}}) {
        EXPECT_EQ(timeBonusWaitMinutes(seconds), minutes) << seconds;
    }
    EXPECT_EQ(otherChests(0), (std::array{1, 2}));
    EXPECT_EQ(otherChests(1), (std::array{0, 2}));
    EXPECT_EQ(otherChests(2), (std::array{0, 1}));
}

TEST_F(TimeBonus, TheInfoSetsTheDeadlineAndAUsedUpDayHidesTheChest) {
    auto& bonus = TimeBonusManager::Instance();
    const double now = gameClock().realNow();
    bonus.Receive_TimeBonus_Info({.IsUse_ = 1, .NeedWaitSec_ = -20, .TotalCount_ = 10, .TodayCount_ = 3});
    EXPECT_EQ(bonus.IsUse_, 1);
    EXPECT_DOUBLE_EQ(bonus.fCheck_LeapGap_TimeBonus_, now) << "a past wait opens now";
    // The day's count has reached the total, which overrides the IsUse_ of 1 in the message. The
    // deadline is set all the same.
    bonus.Receive_TimeBonus_Info({.IsUse_ = 1, .NeedWaitSec_ = 600, .TotalCount_ = 10, .TodayCount_ = 10});
    EXPECT_EQ(bonus.IsUse_, 0);
    EXPECT_DOUBLE_EQ(bonus.fCheck_LeapGap_TimeBonus_, now + 600);
}

TEST_F(TimeBonus, AGrantedChestIsBookedEvenWithTheWindowAwayAndARefusalBooksNothing) {
    auto& bonus = TimeBonusManager::Instance();
    auto& user = UserInfoManager::Instance();
    bonus.Receive_TimeBonus_Info({.IsUse_ = 1, .TotalCount_ = 2, .TodayCount_ = 0, .TotalWaitSec_ = 1800});
    user.Chip_ = 100;

    // The refusal carries a full payout, so the balance of 100 stays only if the result is looked
    // at before the bonus array.
    SC_RST_TIME_BONUS_USE refused{.Result_ = 1, .NeedWait_ = 90};
    refused.BonusArray_[0] = {.RewardType_ = REWARD_TYPE::CHIP, .RewardValue_ = 50, .ResultValue_ = 150};
    bonus.Receive_TimeBonus_Use(refused);
    EXPECT_EQ(user.Chip_, 100);
    EXPECT_EQ(bonus.TodayCount_, 0);

    struct Paid {
        REWARD_TYPE kind;
        int64_t after;
    };
    for (const Paid& paid : {Paid{REWARD_TYPE::CHIP, 50'100}, Paid{REWARD_TYPE::COUPON_1, 8}}) {
        SC_RST_TIME_BONUS_USE granted{.NeedWait_ = 1800};
        // ResultValue_ is the balance after the payout and replaces the old one: adding
        // RewardValue_ to 100 would give 101, not 50'100.
        granted.BonusArray_[0] = {.RewardType_ = paid.kind, .RewardValue_ = 1, .ResultValue_ = paid.after};
        bonus.Receive_TimeBonus_Use(granted);
    }
    EXPECT_EQ(user.Chip_, 50'100);
    EXPECT_EQ(CouponManager_ETC::Instance().CouponCount(), 8);
    // The coupon count is held by two managers, and a payout must keep them equal.
    EXPECT_EQ(user.CouponCount_, 8);
    EXPECT_EQ(bonus.TodayCount_, 2);
    EXPECT_EQ(bonus.IsUse_, 0) << "the day's last chest";
}

}  // namespace
}  // namespace zelk
