#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "foundation/base_singleton.h"
#include "purchase/protocol/thanks_coupon_records.h"

namespace zelk {

// Thanks coupons: whether the server has them on, how many uses the player has left, and every coupon reply applied
// to the device's book (ThanksCouponDataList).
class Thanks_CouponManager_ETC : public BaseSingleton<Thanks_CouponManager_ETC> {
public:
    bool IsUse() const { return SC_RST_THANKS_COUPON_INFO_.IsUse_ == 1; }
    int32_t Usable_Count() const { return SC_RST_THANKS_COUPON_INFO_.Usable_Count_; }
    // Also written by a mail whose reward is coupon uses.
    void Usable_Count(int32_t count) { SC_RST_THANKS_COUPON_INFO_.Usable_Count_ = count; }
    int32_t ListCount() const;

    // The book's entry as a record, or none past the end.
    std::optional<THANKS_COUPON_DATA> GetData(int index) const;
    bool isSearch(std::string_view number) const;
    void Sort();
    // Empties the book and forgets the stored one.
    void Delete_All();

    void Receive_Thanks_Coupon_Info(const SC_RST_THANKS_COUPON_INFO& record);
    void Receive_Thanks_Coupon_Add(const SC_RST_THANKS_COUPON_ADD& record);
    void Receive_Thanks_Coupon_Check(const SC_RST_THANKS_COUPON_CHECK& record);
    void Receive_Thanks_Coupon_Use_Result(const SC_RST_THANKS_COUPON_USE_RESULT& record);
    void Receive_Thanks_Coupon_Use_Count_Change(const SC_RST_THANKS_COUPON_USE_COUNT_CHANGE& record);

private:
    SC_RST_THANKS_COUPON_INFO SC_RST_THANKS_COUPON_INFO_;
};

}  // namespace zelk
