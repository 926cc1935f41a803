#pragma once

// The in-app bonus coupons: each adds its rate to one store purchase, and up to ten go with a purchase.

#include <array>
#include <cstdint>
#include <span>

#include "net/send_functions.h"
#include "net/wire/message_id.h"
#include "net/wire/packet.h"
#include "purchase/protocol/in_app_exchange_records.h"

namespace zelk {

namespace DEFINE_VAL {
// Coupons in one list reply.
inline constexpr int INAPP_BONUS_COUPON_LIST_COUNT = 20;
}  // namespace DEFINE_VAL

namespace STORE_MSG_C2S {
inline constexpr Number REQ_INAPP_BONUS_COUPON_LIST{18};
inline constexpr Number REQ_INAPP_BONUS_COUPON_USE{19};
}  // namespace STORE_MSG_C2S

namespace STORE_MSG_S2C {
inline constexpr Number RESULT_INAPP_BONUS_COUPON_LIST{23};
inline constexpr Number INAPP_BONUS_COUPON_GET{24};
inline constexpr Number RESULT_INAPP_BONUS_COUPON_USE{25};
}  // namespace STORE_MSG_S2C

// CouponIndex_ 0 or less is an empty slot. The expiry is in Unix seconds.
struct INAPP_BONUS_COUPON_DATA {
    int64_t CouponIndex_{};
    int32_t BonusRate_{};
    int64_t Expire_Unix_Time_{};
    int64_t Reserved_{};
};
ZELK_RECORD(INAPP_BONUS_COUPON_DATA, 28, CouponIndex_, BonusRate_, Expire_Unix_Time_, Reserved_);

struct CS_REQ_INAPP_BONUS_COUPON : Request<Domain::Shop, STORE_MSG_C2S::REQ_INAPP_BONUS_COUPON_LIST> {
    int32_t Reserved_{};
};
ZELK_RECORD(CS_REQ_INAPP_BONUS_COUPON, 16, Reserved_);

// The numbers of the coupons that a started purchase uses, the other slots 0.
struct CS_REQ_INAPP_COUPON_USE : Request<Domain::Shop, STORE_MSG_C2S::REQ_INAPP_BONUS_COUPON_USE> {
    std::array<int64_t, DEFINE_VAL::INAPP_BONUS_COUPON_MAX_COUNT> UseCouponList_{};
};
ZELK_RECORD(CS_REQ_INAPP_COUPON_USE, 92, UseCouponList_);

struct SC_RST_INAPP_BONUS_COUPON_LIST : Reply<Domain::Shop, STORE_MSG_S2C::RESULT_INAPP_BONUS_COUPON_LIST> {
    // Non-zero while the coupons are in use.
    uint8_t IsUse_{};
    std::array<INAPP_BONUS_COUPON_DATA, DEFINE_VAL::INAPP_BONUS_COUPON_LIST_COUNT> CouponList_{};
};
ZELK_RECORD(SC_RST_INAPP_BONUS_COUPON_LIST, 571, IsUse_, CouponList_);

struct SC_INAPP_BONUS_COUPON_GET : Reply<Domain::Shop, STORE_MSG_S2C::INAPP_BONUS_COUPON_GET> {
    std::array<INAPP_BONUS_COUPON_DATA, 1> Coupon_{};
    int64_t Reserved_{};
};
ZELK_RECORD(SC_INAPP_BONUS_COUPON_GET, 46, Coupon_, Reserved_);

// The numbers of the coupons that the server has consumed, the other slots 0.
struct SC_INAPP_BONUS_COUPON_USE : Reply<Domain::Shop, STORE_MSG_S2C::RESULT_INAPP_BONUS_COUPON_USE> {
    std::array<int64_t, DEFINE_VAL::INAPP_BONUS_COUPON_MAX_COUNT> Coupon_{};
};
ZELK_RECORD(SC_INAPP_BONUS_COUPON_USE, 90, Coupon_);

namespace SendFunctions {
void SHOP_Req_BonusCouponList();
// The coupons given, in their order, at most ten.
void SHOP_Req_BonusCouponUse(std::span<const int64_t> numbers);
}  // namespace SendFunctions

}  // namespace zelk
