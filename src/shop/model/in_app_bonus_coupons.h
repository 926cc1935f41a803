#pragma once

#include <cstdint>
#include <vector>

#include "foundation/base_singleton.h"
#include "shop/protocol/bonus_coupon_records.h"

namespace zelk {

// One coupon that the player holds, and whether it is picked for the next purchase.
struct CMyInAppBonusCoupon {
    INAPP_BONUS_COUPON_DATA INAPP_BONUS_COUPON_DATA_;
    bool IsChekced = false;
};

// The player's bonus coupons for the run, in the order that they came. Nothing is kept on the device.
class InAppBonusCouponManager : public BaseSingleton<InAppBonusCouponManager> {
public:
    static constexpr int kMaxChecked = DEFINE_VAL::INAPP_BONUS_COUPON_MAX_COUNT;

    // Each replaces the list, or grows or shrinks it; every coupon comes unchecked.
    void Receive_InAppBonusCouponList(const SC_RST_INAPP_BONUS_COUPON_LIST& reply);
    void Receive_InAppBonusCouponADD(const SC_INAPP_BONUS_COUPON_GET& notice);
    void Receive_InAppBonusCouponUse(const SC_INAPP_BONUS_COUPON_USE& reply);

    void ResetCheck();
    int GetCheckCnt() const;
    int GetCheckedBonusRate() const;
    // The numbers of the checked coupons among the first twenty, in list order, at most ten.
    std::vector<int64_t> CheckedNumbers() const;

    // The coupons that the last start named, and those of the purchase that the server has started with them: they
    // are spent once that purchase is finished, never by one that the player gave up. Ticks may change meanwhile, and
    // a list reply clears them.
    std::vector<int64_t> NamedInStart_;
    std::vector<int64_t> OfPurchase_;

    std::vector<CMyInAppBonusCoupon> List_InAppBonusCoupon;
    // The coupons are in use: the ZelkPoint page shows their button.
    bool IsUse = false;
};

}  // namespace zelk
