/*
 * Covers the shop's bonus coupons, from the server's messages to the text on a coupon. A list
 * message replaces what is held, an add message appends, and a use message removes; the checked
 * marks then decide which numbers are named and how much bonus is totalled. The clock is fixed, so
 * expiry times can be given as offsets from it. The helpers build the messages, leaving
 * unmentioned slots at their defaults.
 */
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "foundation/base_singleton.h"
#include "shop/model/in_app_bonus_coupons.h"
#include "shop/view/panel_in_app_bonus_coupon.h"
#include "support/test_platform.h"

namespace zelk {
namespace {

constexpr uint32_t kNow = 1'700'000'000;

// The default coupon expires an hour after the fixed time; tests override only what they examine.
INAPP_BONUS_COUPON_DATA coupon(int64_t number, int32_t rate = 10, int64_t expires = kNow + 3600) {
    return {.CouponIndex_ = number, .BonusRate_ = rate, .Expire_Unix_Time_ = expires};
}

class BonusCoupons : public testing::Test {
protected:
    BonusCoupons() { gameClock().setUnixNow(kNow); }
    ~BonusCoupons() override { destroySingletons(); }

    static InAppBonusCouponManager& coupons() { return InAppBonusCouponManager::Instance(); }

    static std::vector<int64_t> numbers() {
        std::vector<int64_t> held;
        for (const auto& c : coupons().List_InAppBonusCoupon) held.push_back(c.INAPP_BONUS_COUPON_DATA_.CouponIndex_);
        return held;
    }

    // Takes slot numbers so that a test can leave gaps. A slot must lie inside the message's
    // array, as the index is not checked here.
    static void receive(std::initializer_list<std::pair<size_t, INAPP_BONUS_COUPON_DATA>> slots, uint8_t use = 1) {
        SC_RST_INAPP_BONUS_COUPON_LIST list{.IsUse_ = use};
        for (const auto& [slot, data] : slots) list.CouponList_[slot] = data;
        coupons().Receive_InAppBonusCouponList(list);
    }

    // Copies to the front of the reply without a bounds check, so the list must be no longer than
    // the reply's array.
    static void used(std::initializer_list<int64_t> consumed) {
        SC_INAPP_BONUS_COUPON_USE reply;
        std::ranges::copy(consumed, reply.Coupon_.begin());
        coupons().Receive_InAppBonusCouponUse(reply);
    }

    test::TestPlatform platform_;
};

TEST_F(BonusCoupons, AListKeepsThePositiveNumbersInOrderUncheckedAndReplacesTheLast) {
    // Empty slots and the negative number are skipped without ending the list, so the coupon in
    // slot 19 still arrives. The result follows slot order, not number order.
    receive({{0, coupon(4)}, {3, coupon(-2)}, {5, coupon(9)}, {19, coupon(7)}});
    EXPECT_EQ(numbers(), (std::vector<int64_t>{4, 9, 7}));
    EXPECT_TRUE(coupons().IsUse);
    coupons().List_InAppBonusCoupon[0].IsChekced = true;

    // Coupon 4 was checked a moment ago and is sent again; its mark must not carry over.
    receive({{2, coupon(4)}}, 0);
    EXPECT_EQ(numbers(), (std::vector<int64_t>{4}));
    EXPECT_EQ(coupons().GetCheckCnt(), 0) << "a list comes unchecked";
    EXPECT_FALSE(coupons().IsUse);

    // An add with number 0 is ignored, while 12 goes to the end.
    coupons().Receive_InAppBonusCouponADD({.Coupon_ = {coupon(0)}});
    coupons().Receive_InAppBonusCouponADD({.Coupon_ = {coupon(12)}});
    EXPECT_EQ(numbers(), (std::vector<int64_t>{4, 12}));
}

TEST_F(BonusCoupons, AUseRemovesOneCouponForEachNumberAndIgnoresTheRest) {
    receive({{0, coupon(1)}, {1, coupon(2)}, {2, coupon(3)}, {3, coupon(2)}});
    // Of the two coupons numbered 2, only the first goes, and 3 goes too. The numbers 0, -1 and 44
    // match nothing, which leaves 1 and the second 2.
    used({2, 0, -1, 44, 3});
    EXPECT_EQ(numbers(), (std::vector<int64_t>{1, 2}));
    // One 2 is left, so the second mention finds nothing and does no harm to coupon 1.
    used({2, 2});
    EXPECT_EQ(numbers(), (std::vector<int64_t>{1}));
}

TEST_F(BonusCoupons, TheUseNamesTheCheckedAmongTheFirstTwentyAtMostTen) {
    SC_RST_INAPP_BONUS_COUPON_LIST list{.IsUse_ = 1};
    for (int i = 0; i < 20; ++i) list.CouponList_[i] = coupon(i + 1, i + 1);
    coupons().Receive_InAppBonusCouponList(list);
    for (int i = 0; i < 3; ++i) coupons().Receive_InAppBonusCouponADD({.Coupon_ = {coupon(100 + i)}});
    // Checks the even numbers: ten from 2 to 20, plus 100 and 102, which makes 12.
    for (auto& c : coupons().List_InAppBonusCoupon) c.IsChekced = c.INAPP_BONUS_COUPON_DATA_.CouponIndex_ % 2 == 0;
    EXPECT_EQ(coupons().GetCheckCnt(), 12);
    // Numbers 2 to 20 are ten, and the added ones stand beyond the twentieth.
    const std::vector<int64_t> named = coupons().CheckedNumbers();
    EXPECT_EQ(named, (std::vector<int64_t>{2, 4, 6, 8, 10, 12, 14, 16, 18, 20}));
    // The total counts every checked coupon.
    EXPECT_EQ(coupons().GetCheckedBonusRate(), 110 + 2 * 10);
    coupons().ResetCheck();
    EXPECT_EQ(coupons().GetCheckCnt(), 0);
    EXPECT_TRUE(coupons().CheckedNumbers().empty());
}

TEST_F(BonusCoupons, TimeLeftIsCountedInUnixSecondsAndWrittenByDaysOrByTheClock) {
    const struct {
        int64_t expires;
        int64_t left;
        const char* text;
    } cases[] = {
        {kNow + 2 * 86'400 + 5 * 3600 + 59, 2 * 86'400 + 5 * 3600 + 59, "2D 5H"},
        {kNow + 5 * 3600 + 3 * 60 + 9, 5 * 3600 + 3 * 60 + 9, "05:03:09"},
        {kNow + 86'400, 86'400, "1D 0H"},
        {kNow + 86'399, 86'399, "23:59:59"},
        {kNow, 0, "00:00:00"},
        {kNow - 1, -1, ""},
    };
    // A full day is the border: 86,400 seconds gives 1D 0H, and one second less gives 23:59:59.
    // The day form drops minutes and seconds. The exact end leaves 0, which is still written; one
    // second later the value is negative and no text is asked for.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expires - kNow);
        EXPECT_EQ(Item_InAppBonusCoupon::secondsLeft(coupon(1, 10, c.expires)), c.left);
        if (c.left >= 0) EXPECT_EQ(Item_InAppBonusCoupon::timeText(c.left), c.text);
    }
}

}  // namespace
}  // namespace zelk
