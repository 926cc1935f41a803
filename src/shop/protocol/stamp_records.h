#pragma once

// The stamp card of the shop, and the stamp coupons that pay for a store's item instead of the store.

#include <array>
#include <boost/describe/enum.hpp>
#include <cstdint>

#include "net/wire/packet.h"

namespace zelk {

namespace DEFINE_VAL {
inline constexpr int BUY_STAMP_MAX_COUNT = 10;
inline constexpr int BUY_STAMP_HAVE_MAX_COUNT = 10;
}  // namespace DEFINE_VAL

BOOST_DEFINE_FIXED_ENUM_CLASS(BUY_STAMP_RESULT_TYPE, uint8_t, BSRT_SUCCEED, BSRT_FAILED_NONE, BSRT_FAILED_ALREADY,
                              BSRT_FAILED_NOTENOUGH, BSRT_FAILED_UNKNOWN)
using BUY_STAMP_STATUS = BUY_STAMP_RESULT_TYPE;

namespace STORE_MSG_C2S {
inline constexpr Number REQ_BUY_STAMP_INFO{14};
inline constexpr Number REQ_BUY_STAMP_LIST{15};
inline constexpr Number REQ_BUY_STAMP_USE{16};
}  // namespace STORE_MSG_C2S

namespace STORE_MSG_S2C {
inline constexpr Number RESULT_BUY_STAMP_INFO{20};
inline constexpr Number RESULT_BUY_STAMP_LIST{21};
inline constexpr Number RESULT_BUY_STAMP_USE{22};
}  // namespace STORE_MSG_S2C

// One stamp coupon. A Value_ of 0 or less is an empty place of the list.
struct BUY_STAMP_DATA {
    int32_t StampSeq_{};
    uint8_t StampStatus_{};
    int32_t Value_{};

    bool operator==(const BUY_STAMP_DATA&) const = default;
};
ZELK_RECORD(BUY_STAMP_DATA, 9, StampSeq_, StampStatus_, Value_);

// Asks for the stamp coupons from a sequence on, and, readdressed, for the stamp card. The client always asks from 0.
struct CS_REQ_BUY_STAMP_LIST : UserOnData {
    int32_t StampSeq_{};
};
ZELK_RECORD(CS_REQ_BUY_STAMP_LIST, 16, StampSeq_);

using CS_REQ_BUY_STAMP_INFO = As<CS_REQ_BUY_STAMP_LIST, Domain::Shop, STORE_MSG_C2S::REQ_BUY_STAMP_INFO>;
using CS_REQ_BUY_STAMP_COUPONS = As<CS_REQ_BUY_STAMP_LIST, Domain::Shop, STORE_MSG_C2S::REQ_BUY_STAMP_LIST>;

// Pays for an in-app item with a stamp coupon.
struct CS_REQ_BUY_STAMP_USE : Request<Domain::Shop, STORE_MSG_C2S::REQ_BUY_STAMP_USE> {
    int32_t StampSeq_{};
    int32_t ItemIndex_{};
    uint8_t ItemBuyType_{};
};
ZELK_RECORD(CS_REQ_BUY_STAMP_USE, 21, StampSeq_, ItemIndex_, ItemBuyType_);

// The card: a non-zero rate switches the feature on; each slot's value, 0 or less for an empty slot.
struct SC_RST_BUY_STAMP_INFO : Reply<Domain::Shop, STORE_MSG_S2C::RESULT_BUY_STAMP_INFO> {
    int32_t Rate_{};
    uint8_t StampIndex_{};
    std::array<int32_t, DEFINE_VAL::BUY_STAMP_MAX_COUNT> RunStamp_{};
};
ZELK_RECORD(SC_RST_BUY_STAMP_INFO, 55, Rate_, StampIndex_, RunStamp_);

struct SC_RST_BUY_STAMP_LIST : Reply<Domain::Shop, STORE_MSG_S2C::RESULT_BUY_STAMP_LIST> {
    std::array<BUY_STAMP_DATA, DEFINE_VAL::BUY_STAMP_HAVE_MAX_COUNT> HaveStamp_{};
};
ZELK_RECORD(SC_RST_BUY_STAMP_LIST, 100, HaveStamp_);

struct SC_RST_BUY_STAMP_USE : Reply<Domain::Shop, STORE_MSG_S2C::RESULT_BUY_STAMP_USE> {
    uint8_t Result_{};
    int32_t StampSeq_{};
};
ZELK_RECORD(SC_RST_BUY_STAMP_USE, 15, Result_, StampSeq_);

namespace SendFunctions {
void SHOP_Req_StampInfo();
void SHOP_Req_StampList();
void SHOP_Req_StampUse(int32_t pStampSeq, int32_t pItemIdx, uint8_t pItemBuyType);
}  // namespace SendFunctions

}  // namespace zelk
