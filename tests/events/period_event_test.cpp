// The period event's records and its manager: the coupon count, the issued numbers and the answers to a conversion.

#include <gtest/gtest.h>

#include "events/coupon_manager_etc.h"
#include "foundation/enums/reward_type.h"
#include "foundation/foundation_fixture.h"
#include "foundation/setting_info_manager.h"
#include "foundation/user_info_manager.h"
#include "net/wire/codec.h"

namespace zelk {
namespace {

class PeriodEvent : public test::WithFoundation {};

// Both sides of the connection must agree on these byte counts. Text takes a fixed room on the
// wire, so a longer or shorter string moves nothing behind it.
TEST_F(PeriodEvent, RecordsKeepTheirWireSizesWhateverTheyHold) {
    EXPECT_EQ(wire::sizeOf<SC_RST_PERIOD_EVENT>(), 1581u);
    EXPECT_EQ(wire::sizeOf<SC_PERIOD_EVENT_ISSUED_LIST>(), 4014u);
    EXPECT_EQ(wire::sizeOf<SC_RST_PERIOD_EVENT_WIN_USER_LIST>(), 5501u);
    EXPECT_EQ(wire::sizeOf<SC_PERIOD_EVENT_CHANGE_TO_ISSUED>(), 27u);

    // The string is long, and EventSeq_ is declared after it. Reading back 9 shows that the text
    // did not run into the field.
    SC_RST_PERIOD_EVENT full{.URL_Button_ = std::string(256, 'a'), .EventSeq_ = 9};
    const auto bytes = PacketUtil::Serialize(full);
    EXPECT_EQ(bytes.size(), 1581u);
    SC_RST_PERIOD_EVENT back;
    PacketUtil::Deserialize(back, bytes);
    EXPECT_EQ(back.URL_Button_, full.URL_Button_);
    EXPECT_EQ(back.EventSeq_, 9);

    // The value is 2^33 + 5, so a field cut to 32 bits would come back as 5.
    SC_PERIOD_EVENT_CHANGE_TO_ISSUED paid{.CurGemCount_ = (int64_t{1} << 33) + 5};
    SC_PERIOD_EVENT_CHANGE_TO_ISSUED read;
    PacketUtil::Deserialize(read, PacketUtil::Serialize(paid));
    EXPECT_EQ(read.CurGemCount_, paid.CurGemCount_);
}

// The language's number, 1 for Korean and 2 for English, goes in as a folder right after the last
// slash, or in front when the address has no slash.
TEST_F(PeriodEvent, PicturesGoInTheFolderOfTheLanguage) {
    struct Case {
        LANGUAGE_TYPE language;
        std::string url, shown;
    };
    const Case cases[] = {
        {LANGUAGE_TYPE::ENGLISH, "img/ev/btn.png", "img/ev/2/btn.png"},
        {LANGUAGE_TYPE::KOREAN, "http://h/x/btn.png", "http://h/x/1/btn.png"},
        {LANGUAGE_TYPE::ENGLISH, "btn.png", "2/btn.png"},
        {LANGUAGE_TYPE::KOREAN, "", "1/"},
    };
    for (const Case& c : cases) {
        // Must come before the call, which reads the language from the settings and not from an
        // argument.
        SettingInfoManager::Instance().SetLanguage(c.language);
        EXPECT_EQ(withLanguageFolder(c.url), c.shown);
    }
}

TEST_F(PeriodEvent, TheIssuedListKeepsSlotOrderAndANewNumberGoesFirst) {
    auto& event = CouponManager_ETC::Instance();
    SC_PERIOD_EVENT_ISSUED_LIST list{.IssuedCount_ = 3};
    list.IssuedList_[0] = 5;
    list.IssuedList_[1] = 9;
    list.IssuedList_[2] = 12;
    event.Receive_PeriodEventIssuedList(list);
    EXPECT_EQ(event.IssuedNumbers(), (std::deque<int32_t>{5, 9, 12}));

    // Result_ keeps its default, which counts as success. The coupon and gem figures are balances
    // that replace the old ones, not amounts to add.
    event.Receive_ChangeToIssued({.IssuedNumber_ = 30, .CurCouponCount_ = 2, .CurGemCount_ = 4'500});
    EXPECT_EQ(event.IssuedNumbers(), (std::deque<int32_t>{30, 5, 9, 12}));
    EXPECT_EQ(event.CouponCount(), 2);
    EXPECT_EQ(UserInfoManager::Instance().CouponCount_, 2);
    EXPECT_EQ(UserInfoManager::Instance().Gem_, 4'500);

    // A count past the record's room reads the room and no further; a negative one reads nothing.
    list.IssuedCount_ = 5'000;
    // The slots past the third hold defaults but still count, so the list is as long as the
    // record's room. The front is 5 again because a list replaces all earlier numbers, the added
    // 30 included.
    event.Receive_PeriodEventIssuedList(list);
    EXPECT_EQ(event.IssuedNumberCount(), DEFINE_VAL::PERIOD_EVENT_ISSUED_COUNT);
    EXPECT_EQ(event.IssuedNumbers().front(), 5);
    list.IssuedCount_ = -1;
    event.Receive_PeriodEventIssuedList(list);
    EXPECT_EQ(event.IssuedNumberCount(), 0);
}

TEST_F(PeriodEvent, AFailedConversionChangesNothingButAClosedPeriodEndsIssuing) {
    auto& event = CouponManager_ETC::Instance();
    event.Receive_PeriodEvent({.Result_ = PERIOD_EVENT_STATE::RUNNING, .CouponCount_ = 4, .NeedGemCount_ = 500});
    // One gem short of the 500 a conversion needs.
    UserInfoManager::Instance().Gem_ = 499;
    using enum PERIOD_EVENT_CHANGE_RESULT;
    for (const auto result : {FAILED_COUPON_COUNT, FAILED_MAX, FAILED_MAX_PER_ONE, FAILED_GEM_COUNT}) {
        // Each refusal carries a new number and zero balances, so that applying any part of it
        // would show below.
        event.Receive_ChangeToIssued({.Result_ = result, .IssuedNumber_ = 77, .CurCouponCount_ = 0, .CurGemCount_ = 0});
        EXPECT_EQ(event.CouponCount(), 4);
        EXPECT_EQ(event.IssuedNumberCount(), 0);
        EXPECT_EQ(UserInfoManager::Instance().Gem_, 499);
        EXPECT_EQ(event.Result(), PERIOD_EVENT_STATE::RUNNING);
    }
    event.Receive_ChangeToIssued({.Result_ = FAILED_PERIOD});
    EXPECT_EQ(event.Result(), PERIOD_EVENT_STATE::FINISH_ISSUED);
    EXPECT_FALSE(event.IsRunning());
}

TEST_F(PeriodEvent, TheCountFollowsEveryGrantAndOutlivesLogout) {
    auto& event = CouponManager_ETC::Instance();
    event.Receive_PeriodEvent(
        {.Result_ = PERIOD_EVENT_STATE::RUNNING, .CouponCount_ = 1, .URL_Button_ = "http://h/b.png"});
    // CurCount_ is the new total and GetCount_ only the size of the grant: the count becomes 3.
    event.Receive_GetPeriodEventCoupon({.GetCount_ = 2, .CurCount_ = 3});
    EXPECT_EQ(UserInfoManager::Instance().CouponCount_, 3);
    event.Receive_MyCouponCount({.CurCount_ = 6});
    EXPECT_EQ(event.CouponCount(), 6);
    // A coupon among a mail's or a quest's rewards.
    UserInfoManager::Instance().SetProperty(REWARD_TYPE::COUPON_1, 7);
    EXPECT_EQ(event.CouponCount(), 7);

    event.AddIssuedNumber(12);
    SettingInfoManager::Instance().SetLanguage(LANGUAGE_TYPE::KOREAN);
    // Clear drops the state, the address and the issued numbers. The coupon count stays at 7, and
    // URL_Button() is left with only the Korean folder.
    event.Clear();
    EXPECT_EQ(event.Result(), PERIOD_EVENT_STATE::NONE);
    EXPECT_EQ(event.URL_Button(), "1/");
    EXPECT_EQ(event.IssuedNumberCount(), 0);
    EXPECT_EQ(event.CouponCount(), 7);
}

}  // namespace
}  // namespace zelk
