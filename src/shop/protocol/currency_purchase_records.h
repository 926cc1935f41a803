#pragma once

// Purchases paid with game money: shop items and gem-store items.

#include <boost/describe/enum.hpp>
#include <cstdint>

#include "net/wire/packet.h"

namespace zelk {

// The result of every purchase reply of the shop domain.
BOOST_DEFINE_FIXED_ENUM_CLASS(STORE_ITEM_INAPP_BUY_RESULT, uint8_t, SIIBR_SUCCEED, SIIBR_NOITEM, SIIBR_LIMIT_OVER,
                              SIIBR_ALREADY_MEMBER, SIIBR_SERVER_MAINTENANCE, SIIBR_NOT_AUTH,
                              SIIBR_NOT_ENOUGH_NEED_VALUE, SIIBR_ONLY_ONETIME_BUY, SIIBR_UNKNOWN, SIIBR_BOUGHT_COUNT,
                              SIIBR_NONE_SHOW, SIIBR_COUPON_EXPIRED)

namespace STORE_MSG_C2S {
inline constexpr Number REQ_BUY_SHOP{7};
inline constexpr Number REQ_GEMSTORE_BUY{10};
}  // namespace STORE_MSG_C2S

namespace STORE_MSG_S2C {
inline constexpr Number RESULT_BUY_SHOP{10};
inline constexpr Number RESULT_GEMSTORE_BUY{15};
}  // namespace STORE_MSG_S2C

struct CS_REQ_BUY_SHOP : Request<Domain::Shop, STORE_MSG_C2S::REQ_BUY_SHOP> {
    uint8_t ItemIndex_{};
};
ZELK_RECORD(CS_REQ_BUY_SHOP, 13, ItemIndex_);

struct CS_REQ_GEMSTORE_BUY : Request<Domain::Shop, STORE_MSG_C2S::REQ_GEMSTORE_BUY> {
    uint8_t ItemIndex_{};
};
ZELK_RECORD(CS_REQ_GEMSTORE_BUY, 13, ItemIndex_);

// Result_ 0 is success; ResultValue_ is the balance, of the money that NeedValueType_ names, after the purchase.
struct SC_RST_STORE_BUY_SHOP : Reply<Domain::Shop, STORE_MSG_S2C::RESULT_BUY_SHOP> {
    uint8_t Result_{};
    uint8_t NeedValueType_{};
    int64_t UseValue_{};
    int64_t ResultValue_{};
};
ZELK_RECORD(SC_RST_STORE_BUY_SHOP, 28, Result_, NeedValueType_, UseValue_, ResultValue_);

struct SC_RST_GEMSTORE_BUY : Reply<Domain::Shop, STORE_MSG_S2C::RESULT_GEMSTORE_BUY> {
    uint8_t Result_{};
    uint8_t NeedValueType_{};
    int64_t UseValue_{};
    int64_t ResultValue_{};
    uint8_t CanBuyCount_{};
    uint8_t BoughtCount_{};
};
ZELK_RECORD(SC_RST_GEMSTORE_BUY, 30, Result_, NeedValueType_, UseValue_, ResultValue_, CanBuyCount_, BoughtCount_);

namespace SendFunctions {
void SHOP_Req_BuyShop(uint8_t ItemIndex);
void SHOP_Req_BuyGemShop(uint8_t ItemIndex);
}  // namespace SendFunctions

}  // namespace zelk
