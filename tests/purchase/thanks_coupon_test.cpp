/*
 * Exercises the coupon book and the manager that feeds it from server messages. The manager adds
 * pushed and checked coupons, removes used ones and tracks the remaining uses, while the book
 * holds the entries, keeps them sorted and is saved as JSON in the preferences. Both are
 * singletons over the same entries, so a test may fill the book directly and then ask the manager.
 * Expected texts are in English, which the fixture selects.
 */
#include <gtest/gtest.h>

#include "foundation/enums/reward_type.h"
#include "foundation/foundation_fixture.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/setting_info_manager.h"
#include "platform/json.h"
#include "platform/preferences.h"
#include "purchase/coupons/thanks_coupon_data_list.h"
#include "purchase/coupons/thanks_coupon_manager_etc.h"

namespace zelk {
namespace {

using platform::preferences;

THANKS_COUPON_DATA coupon(REWARD_TYPE type, int64_t value, std::string number) {
    return {.RewardType_ = type, .RewardValue_ = value, .CouponNumber_ = std::move(number)};
}

class ThanksCoupons : public test::WithFoundation {
protected:
    ThanksCoupons() { SettingInfoManager::Instance().SetLanguage(LANGUAGE_TYPE::ENGLISH); }

    // Returns the numbers in book order, so one comparison checks both content and sorting.
    static std::vector<std::string> numbers() {
        std::vector<std::string> all;
        for (const auto& entry : ThanksCouponDataList::Instance().DataList_) all.push_back(entry.CouponNumber_);
        return all;
    }

    // Fills only the first slot of the message; the others stay at their defaults and must add
    // nothing.
    static SC_RST_THANKS_COUPON_ADD pushed(THANKS_COUPON_DATA data) {
        SC_RST_THANKS_COUPON_ADD record;
        record.CouponList_[0] = std::move(data);
        return record;
    }

    // These references are taken once per test, so code that follows restart() asks Instance()
    // again instead of using them.
    Thanks_CouponManager_ETC& manager = Thanks_CouponManager_ETC::Instance();
    ThanksCouponDataList& book = ThanksCouponDataList::Instance();
};

TEST_F(ThanksCoupons, LadderCouponsComeFirstByCountAndTheOthersKeepTheirOrder) {
    book.Add_ThanksCoupon(coupon(REWARD_TYPE::CHIP, 9, "A"));
    book.Add_ThanksCoupon(coupon(REWARD_TYPE::LADDER_COUNT, 2, "L2"));
    book.Add_ThanksCoupon(coupon(REWARD_TYPE::GEM, 1, "B"));
    book.Add_ThanksCoupon(coupon(REWARD_TYPE::LADDER_COUNT, 5, "L5"));
    book.Add_ThanksCoupon(coupon(REWARD_TYPE::CHIP, 100, "C"));
    // Ladder coupons go by descending count, 5 before 2. The rest stay in order of arrival: A with
    // 9 chips remains ahead of C with 100, so their value plays no part.
    EXPECT_EQ(numbers(), (std::vector<std::string>{"L5", "L2", "A", "B", "C"}));

    // Deleting is by number, letter case aside, and sorts again even when nothing went.
    book.DataList_.push_back(
        {.RewardType_ = toInt(REWARD_TYPE::LADDER_COUNT), .RewardValue_ = 9, .CouponNumber_ = "L9"});
    book.Delete_ThanksCoupon("nothing");
    EXPECT_EQ(numbers().front(), "L9");
    book.Delete_ThanksCoupon("l2");
    EXPECT_EQ(numbers(), (std::vector<std::string>{"L9", "L5", "A", "B", "C"}));
    EXPECT_TRUE(manager.isSearch("a"));
    EXPECT_FALSE(manager.isSearch("L2"));
    // Five entries remain, so index 4 is the last one and index 5 yields nothing.
    EXPECT_EQ(manager.GetData(4)->CouponNumber_, "C");
    EXPECT_FALSE(manager.GetData(5));
}

TEST_F(ThanksCoupons, AFullBookLosesItsFrontEntryEvenTheBestLadderCoupon) {
    book.Add_ThanksCoupon(coupon(REWARD_TYPE::LADDER_COUNT, 999, "BEST"));
    // BEST and the 999 chip coupons fill the book to exactly 1000, with nothing dropped yet.
    for (int i = 1; i < 1000; ++i) book.Add_ThanksCoupon(coupon(REWARD_TYPE::CHIP, i, "N" + std::to_string(i)));
    ASSERT_EQ(book.Count(), 1000);
    EXPECT_EQ(numbers().front(), "BEST");

    book.Add_ThanksCoupon(coupon(REWARD_TYPE::CHIP, 1, "NEW"));
    EXPECT_EQ(book.Count(), 1000);
    // Room is made at the front, and the sort puts the best ladder coupon there. The entry lost is
    // therefore not the oldest of the chip coupons but the one at the head of the order.
    EXPECT_FALSE(book.isSearch("BEST"));
    EXPECT_EQ(numbers().back(), "NEW");
}

TEST_F(ThanksCoupons, TheBookIsStoredWithItsCountAndSurvivesARestart) {
    manager.Receive_Thanks_Coupon_Add(pushed(coupon(REWARD_TYPE::CHIP_2, 50'000, "abcd1234efgh5678")));
    manager.Receive_Thanks_Coupon_Check(
        {.CouponStatus_ = 0, .CouponList_ = {coupon(REWARD_TYPE::GEM, 3, "mixedCASE000000a")}});
    // Parses the saved text itself, since reading back through the book could hide a wrong key or
    // a reward type not stored as its number.
    const Json stored = *Json::parse(preferences().getString("ThanksCouponDataList"));
    EXPECT_EQ(stored["Count"].toInt(0), 2);
    EXPECT_EQ(stored["DataList_"][0]["CouponNumber_"].toText(), "ABCD1234EFGH5678");
    EXPECT_EQ(stored["DataList_"][0]["RewardType_"].toInt(0), toInt(REWARD_TYPE::CHIP_2));

    restart();
    EXPECT_EQ(Thanks_CouponManager_ETC::Instance().ListCount(), 2);
    // A pushed coupon is upper-cased; a checked one keeps its case.
    EXPECT_TRUE(ThanksCouponDataList::Instance().GetData(1)->CouponNumber_ == "mixedCASE000000a");
}

TEST_F(ThanksCoupons, AnEmptyPushedCouponAddsNothingButTheBookIsStillSaved) {
    // A reward type of NONE marks the coupon as empty, even though it has a value and a number.
    manager.Receive_Thanks_Coupon_Add(pushed(coupon(REWARD_TYPE::NONE, 5, "EMPTY")));
    EXPECT_EQ(manager.ListCount(), 0);
    EXPECT_TRUE(preferences().has("ThanksCouponDataList"));

    // Clearing removes the saved key altogether instead of storing an empty list.
    manager.Delete_All();
    EXPECT_FALSE(preferences().has("ThanksCouponDataList"));
}

TEST_F(ThanksCoupons, AUseTakesTheCouponOutAndARefusalTakesItOutOnlyWhenItIsNoCoupon) {
    // Starts the count at 3, so that the later values 2, 1 and 5 can only come from the messages.
    manager.Receive_Thanks_Coupon_Info({.IsUse_ = 1, .Usable_Count_ = 3});
    for (const char* number : {"USED", "GONE", "BANNED", "KEEP"})
        book.Add_ThanksCoupon(coupon(REWARD_TYPE::CHIP, 1, number));
    const auto popups = PopupManager::GetInst();

    popups->OnOffWaitCircle(true);
    // The reply names the coupon in lower case and still removes USED, because numbers are matched
    // without regard to case. The count is taken from the reply.
    manager.Receive_Thanks_Coupon_Use_Result(
        {.Result_ = 0, .Reward_ = {REWARD_TYPE::CHIP, 0, 0, 5000}, .Usable_Coupon_Count_ = 2, .CouponNumber_ = "used"});
    EXPECT_FALSE(popups->IsShowWaitCircle());
    EXPECT_EQ(manager.Usable_Count(), 2);
    EXPECT_FALSE(manager.isSearch("USED"));

    // Result 2 means that the coupon is already spent, so keeping it would be pointless; it goes,
    // and the message names it. Result 3 below only forbids the use, so that coupon stays.
    manager.Receive_Thanks_Coupon_Use_Result({.Result_ = 2, .CouponNumber_ = "GONE"});
    EXPECT_TRUE(sees("GONE\nThat coupon has been used."));
    tap("BTN_OK");
    EXPECT_FALSE(manager.isSearch("GONE"));

    manager.Receive_Thanks_Coupon_Use_Result({.Result_ = 3, .CouponNumber_ = "BANNED"});
    EXPECT_TRUE(sees("You can't use that coupon."));
    tap("BTN_OK");
    EXPECT_TRUE(manager.isSearch("BANNED"));

    // No uses left: nothing shows and the count stays.
    manager.Receive_Thanks_Coupon_Use_Result({.Result_ = 4, .Usable_Coupon_Count_ = 0, .CouponNumber_ = "KEEP"});
    world.run(0.3);
    EXPECT_FALSE(popups->IsShowPopup());
    EXPECT_EQ(manager.Usable_Count(), 2);
    // BANNED and KEEP are left: the success and the spent coupon each removed one.
    EXPECT_EQ(manager.ListCount(), 2);

    // A use of a number that the book does not hold still sets the count.
    manager.Receive_Thanks_Coupon_Use_Result({.Result_ = 0, .Usable_Coupon_Count_ = 1, .CouponNumber_ = "ELSEWHERE"});
    EXPECT_EQ(manager.Usable_Count(), 1);
    manager.Receive_Thanks_Coupon_Use_Count_Change({.Add_Count_ = 4, .Usable_Count_ = 5});
    EXPECT_EQ(manager.Usable_Count(), 5);
}

TEST_F(ThanksCoupons, ARefusedCheckNamesTheNumberAndAddsNothing) {
    // The refused number comes back in the first list slot with reward type NONE; it is needed for
    // the message but must not enter the book.
    manager.Receive_Thanks_Coupon_Check(
        {.CouponStatus_ = 1, .CouponList_ = {coupon(REWARD_TYPE::NONE, 0, "NOPE000000000000")}});
    EXPECT_TRUE(sees("NOPE000000000000\nThere is no such coupon."));
    EXPECT_EQ(manager.ListCount(), 0);
}

}  // namespace
}  // namespace zelk
