#pragma once

// The period event as the client knows it: the last event record, the coupon count and the player's issued numbers.

#include <cstdint>
#include <deque>
#include <string>

#include "events/protocol/period_event_records.h"
#include "foundation/base_singleton.h"

namespace zelk {

// The picture address with the language folder after its last "/": img/ev/btn.png becomes img/ev/2/btn.png in
// English.
std::string withLanguageFolder(std::string_view url);

class CouponManager_ETC : public BaseSingleton<CouponManager_ETC> {
public:
    CouponManager_ETC();

    PERIOD_EVENT_STATE Result() const { return SC_RST_PERIOD_EVENT_.Result_; }
    int32_t EventSeq() const { return SC_RST_PERIOD_EVENT_.EventSeq_; }
    int32_t CouponCount() const { return SC_RST_PERIOD_EVENT_.CouponCount_; }
    // Also the count that the profile and the lobby show.
    void CouponCount(int32_t count);
    int32_t NeedGemCount() const { return SC_RST_PERIOD_EVENT_.NeedGemCount_; }
    void NeedGemCount(int32_t gems) { SC_RST_PERIOD_EVENT_.NeedGemCount_ = gems; }
    int32_t IssuedNumberCount() const { return static_cast<int32_t>(IssuedNumber_List_.size()); }
    const std::deque<int32_t>& IssuedNumbers() const { return IssuedNumber_List_; }
    REWARD_TYPE RewardType() const { return SC_RST_PERIOD_EVENT_.WinReward_.RewardType_; }
    int64_t RewardValue() const { return SC_RST_PERIOD_EVENT_.WinReward_.RewardValue_; }
    int32_t WinNumber() const { return SC_RST_PERIOD_EVENT_.Win_Number_; }
    std::string URL_Button() const { return withLanguageFolder(SC_RST_PERIOD_EVENT_.URL_Button_); }
    std::string URL_Main() const { return withLanguageFolder(SC_RST_PERIOD_EVENT_.URL_Main_); }
    std::string URL_Detail() const { return withLanguageFolder(SC_RST_PERIOD_EVENT_.URL_Detail_); }
    // While issuing is open the convert button asks the server.
    bool IsRunning() const { return Result() == PERIOD_EVENT_STATE::RUNNING; }

    bool AddIssuedNumber(int32_t number);
    // At logout: the state and pictures go; the count, price and prize stay until the next record.
    void Clear();

    void Receive_PeriodEvent(const SC_RST_PERIOD_EVENT& record);
    void Receive_ChangeToIssued(const SC_PERIOD_EVENT_CHANGE_TO_ISSUED& record);
    void Receive_PeriodEventIssuedList(const SC_PERIOD_EVENT_ISSUED_LIST& record);
    void Receive_GetPeriodEventCoupon(const SC_GET_PERIOD_EVENT_COUPON& record);
    void Receive_MyCouponCount(const SC_RST_MY_COUPON_COUNT& record);

private:
    std::deque<int32_t> IssuedNumber_List_;  // newest first
    SC_RST_PERIOD_EVENT SC_RST_PERIOD_EVENT_;
};

}  // namespace zelk
