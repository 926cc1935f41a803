/*
 * Keeps the list of bonus coupons as the server's messages replace, extend and shrink it, and
 * works out what the player's ticks come to. CheckedNumbers picks out the numbers of ticked
 * coupons, and SHOP_Req_BonusCouponUse sends the numbers it is given. Asking to use a coupon does
 * not remove it: that waits for the server's reply.
 */
#include "shop/model/in_app_bonus_coupons.h"

#include <algorithm>

namespace zelk {
namespace {

void append(std::vector<CMyInAppBonusCoupon>& list, const INAPP_BONUS_COUPON_DATA& coupon) {
    // A number of 0 or less is taken as an empty slot of the message and left out.
    if (coupon.CouponIndex_ > 0) list.push_back({.INAPP_BONUS_COUPON_DATA_ = coupon});
}

}  // namespace

void InAppBonusCouponManager::Receive_InAppBonusCouponList(const SC_RST_INAPP_BONUS_COUPON_LIST& reply) {
    List_InAppBonusCoupon.clear();
    for (const INAPP_BONUS_COUPON_DATA& coupon : reply.CouponList_) append(List_InAppBonusCoupon, coupon);
    IsUse = reply.IsUse_ != 0;
}

void InAppBonusCouponManager::Receive_InAppBonusCouponADD(const SC_INAPP_BONUS_COUPON_GET& notice) {
    append(List_InAppBonusCoupon, notice.Coupon_[0]);
}

void InAppBonusCouponManager::Receive_InAppBonusCouponUse(const SC_INAPP_BONUS_COUPON_USE& reply) {
    for (const int64_t number : reply.Coupon_) {
        if (number <= 0) continue;
        const auto used = std::ranges::find(List_InAppBonusCoupon, number, [](const CMyInAppBonusCoupon& c) {
            return c.INAPP_BONUS_COUPON_DATA_.CouponIndex_;
        });
        // A number that the list does not hold is passed over, and only the first match is
        // removed.
        if (used != List_InAppBonusCoupon.end()) List_InAppBonusCoupon.erase(used);
    }
}

void InAppBonusCouponManager::ResetCheck() {
    for (CMyInAppBonusCoupon& coupon : List_InAppBonusCoupon) coupon.IsChekced = false;
}

int InAppBonusCouponManager::GetCheckCnt() const {
    return static_cast<int>(std::ranges::count(List_InAppBonusCoupon, true, &CMyInAppBonusCoupon::IsChekced));
}

int InAppBonusCouponManager::GetCheckedBonusRate() const {
    // The sum is kept in 64 bits and clamped before the cast, so large rates stop at the int limit
    // instead of wrapping.
    int64_t total = 0;
    for (const CMyInAppBonusCoupon& coupon : List_InAppBonusCoupon) {
        if (coupon.IsChekced) total += coupon.INAPP_BONUS_COUPON_DATA_.BonusRate_;
    }
    return static_cast<int>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

std::vector<int64_t> InAppBonusCouponManager::CheckedNumbers() const {
    std::vector<int64_t> numbers;
    const size_t walked = std::min<size_t>(List_InAppBonusCoupon.size(), DEFINE_VAL::INAPP_BONUS_COUPON_LIST_COUNT);
    // An unticked coupon uses up one of the places walked, but none of the numbers.
    for (size_t i = 0; i < walked && numbers.size() < kMaxChecked; ++i) {
        const CMyInAppBonusCoupon& coupon = List_InAppBonusCoupon[i];
        if (coupon.IsChekced) numbers.push_back(coupon.INAPP_BONUS_COUPON_DATA_.CouponIndex_);
    }
    return numbers;
}

void SendFunctions::SHOP_Req_BonusCouponList() {
    SendPacket(CS_REQ_INAPP_BONUS_COUPON{});
}

void SendFunctions::SHOP_Req_BonusCouponUse(std::span<const int64_t> numbers) {
    CS_REQ_INAPP_COUPON_USE request;
    // Numbers past the array's size are dropped, and slots not filled keep the value that the
    // request starts with.
    std::copy_n(numbers.begin(), std::min(numbers.size(), request.UseCouponList_.size()),
                request.UseCouponList_.begin());
    SendPacket(request);
}

}  // namespace zelk
