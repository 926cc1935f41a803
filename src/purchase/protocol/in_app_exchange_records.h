#pragma once

// A purchase paid through a store, as the game server sees it: the start, which hands out the store's product key and
// a payload, and the finish of each store, which carries the store's proof.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "foundation/enums/client_type.h"
#include "foundation/enums/open_market_type.h"
#include "net/send_functions.h"
#include "net/wire/message_id.h"
#include "net/wire/packet.h"
#include "shop/protocol/catalogue_records.h"
#include "shop/protocol/currency_purchase_records.h"

namespace zelk {

namespace DEFINE_VAL {
inline constexpr int INAPP_PAYLOAD_LENGTH = 64;
inline constexpr int INAPP_ITEM_KEY_LENGTH = 32;
inline constexpr int INAPP_ORDER_ID_LENGTH = 64;
inline constexpr int INAPP_RECEIPT_LENGTH = 1024;
inline constexpr int INAPP_TOKEN_LENGTH = 512;
inline constexpr int INAPP_BONUS_COUPON_MAX_COUNT = 10;
}  // namespace DEFINE_VAL

namespace STORE_MSG_C2S {
inline constexpr Number REQ_BUY_INAPP_START{3};
inline constexpr Number REQ_BUY_INAPP_FINISH_AOS{4};
inline constexpr Number REQ_BUY_INAPP_FINISH_IOS{5};
inline constexpr Number REQ_BUY_INAPP_FINISH_ONESTORE{6};
inline constexpr Number REQ_BUY_INAPP_FINISH_FACEBOOK{8};
inline constexpr Number REQ_BUY_INAPP_FINISH_ZIDADO{11};
inline constexpr Number REQ_BUY_INAPP_FINISH_DEZEDI{12};
inline constexpr Number REQ_BUY_INAPP_START_WITH_COUPON{17};
}  // namespace STORE_MSG_C2S

namespace STORE_MSG_S2C {
inline constexpr Number RESULT_BUY_INAPP_START{6};
inline constexpr Number RESULT_BUY_INAPP_FINISH_AOS{7};
inline constexpr Number RESULT_BUY_INAPP_FINISH_IOS{8};
inline constexpr Number RESULT_BUY_INAPP_FINISH_ONESTORE{9};
inline constexpr Number RESULT_BUY_INAPP_FINISH_FACEBOOK{13};
inline constexpr Number RESULT_BUY_INAPP_FINISH_ZIDADO{17};
inline constexpr Number RESULT_BUY_INAPP_FINISH_DEZEDI{18};
}  // namespace STORE_MSG_S2C

using InAppPayload = Text<DEFINE_VAL::INAPP_PAYLOAD_LENGTH>;
using InAppOrderId = Text<DEFINE_VAL::INAPP_ORDER_ID_LENGTH>;

struct CS_REQ_BUY_INAPP_START : Request<Domain::Shop, STORE_MSG_C2S::REQ_BUY_INAPP_START> {
    uint8_t ItemIndex_{};
    CLIENT_TYPE ClientType_{};
    OPEN_MARKET_TYPE MarketType_{};
    STORE_ITEM_BUY_TYPE ItemBuyType_{};
};
ZELK_RECORD(CS_REQ_BUY_INAPP_START, 16, ItemIndex_, ClientType_, MarketType_, ItemBuyType_);

// With the bonus coupons that the player has checked, in list order; the other slots 0.
struct CS_REQ_BUY_INAPP_START_WITH_COUPON : Request<Domain::Shop, STORE_MSG_C2S::REQ_BUY_INAPP_START_WITH_COUPON> {
    uint8_t ItemIndex_{};
    CLIENT_TYPE ClientType_{};
    OPEN_MARKET_TYPE MarketType_{};
    STORE_ITEM_BUY_TYPE ItemBuyType_{};
    std::array<int64_t, DEFINE_VAL::INAPP_BONUS_COUPON_MAX_COUNT> UseCouponList_{};
};
ZELK_RECORD(CS_REQ_BUY_INAPP_START_WITH_COUPON, 96, ItemIndex_, ClientType_, MarketType_, ItemBuyType_, UseCouponList_);

// Result_ is a STORE_ITEM_INAPP_BUY_RESULT. The payload goes to the store with the product key, and back to the
// server in the finish.
struct SC_RST_STORE_BUY_INAPP_START : Reply<Domain::Shop, STORE_MSG_S2C::RESULT_BUY_INAPP_START> {
    uint8_t Result_{};
    int64_t LeftBuyLimit_{};
    int32_t ItemIndex_{};
    InAppPayload PayLoad_{};
    Text<DEFINE_VAL::INAPP_ITEM_KEY_LENGTH> ItemKey_{};
    int64_t InsideSeq_{};
};
ZELK_RECORD(SC_RST_STORE_BUY_INAPP_START, 227, Result_, LeftBuyLimit_, ItemIndex_, PayLoad_, ItemKey_, InsideSeq_);

// Google Play's proof: the signature travels in the receipt's field.
struct CS_REQ_BUY_INAPP_FINISH_AOS : Request<Domain::Shop, STORE_MSG_C2S::REQ_BUY_INAPP_FINISH_AOS> {
    CLIENT_TYPE ClientType_{};
    InAppPayload PayLoad_{};
    InAppOrderId OrderID_{};
    Text<DEFINE_VAL::INAPP_RECEIPT_LENGTH> ReceipValue_{};
    Text<DEFINE_VAL::INAPP_TOKEN_LENGTH> Token_{};
    int64_t TimeValue_{};
};
ZELK_RECORD(CS_REQ_BUY_INAPP_FINISH_AOS, 3357, ClientType_, PayLoad_, OrderID_, ReceipValue_, Token_, TimeValue_);

struct CS_REQ_BUY_INAPP_FINISH_IOS : Request<Domain::Shop, STORE_MSG_C2S::REQ_BUY_INAPP_FINISH_IOS> {
    InAppPayload PayLoad_{};
    InAppOrderId TransactionID_{};
};
ZELK_RECORD(CS_REQ_BUY_INAPP_FINISH_IOS, 272, PayLoad_, TransactionID_);

struct CS_REQ_BUY_INAPP_FINISH_ONESTORE : Request<Domain::Shop, STORE_MSG_C2S::REQ_BUY_INAPP_FINISH_ONESTORE> {
    uint8_t ItemIndex_{};
    int64_t InsideSeq_{};
};
ZELK_RECORD(CS_REQ_BUY_INAPP_FINISH_ONESTORE, 21, ItemIndex_, InsideSeq_);

// The payload and the order of a store that has no receipt of its own here.
struct InAppFinishOrder : UserOnData {
    CLIENT_TYPE ClientType_{};
    InAppPayload PayLoad_{};
    InAppOrderId OrderID_{};
};
ZELK_RECORD(InAppFinishOrder, 273, ClientType_, PayLoad_, OrderID_);

using CS_REQ_BUY_INAPP_FINISH_FACEBOOK =
    As<InAppFinishOrder, Domain::Shop, STORE_MSG_C2S::REQ_BUY_INAPP_FINISH_FACEBOOK>;
using CS_REQ_BUY_INAPP_FINISH_ZIDADO = As<InAppFinishOrder, Domain::Shop, STORE_MSG_C2S::REQ_BUY_INAPP_FINISH_ZIDADO>;

struct CS_REQ_BUY_INAPP_FINISH_DEZEDI : Request<Domain::Shop, STORE_MSG_C2S::REQ_BUY_INAPP_FINISH_DEZEDI> {
    CLIENT_TYPE ClientType_{};
    InAppPayload PayLoad_{};
};
ZELK_RECORD(CS_REQ_BUY_INAPP_FINISH_DEZEDI, 143, ClientType_, PayLoad_);

// Result_ is a STORE_ITEM_INAPP_BUY_RESULT; LastBuy_Identifier_ names the special offer bought, 0 or less none.
struct InAppFinishResult : PacketBase2_S {
    uint8_t Result_{};
    int32_t LastBuy_Identifier_{};
};
ZELK_RECORD(InAppFinishResult, 15, Result_, LastBuy_Identifier_);

using SC_RST_STORE_BUY_INAPP_FINISH_AOS =
    As<InAppFinishResult, Domain::Shop, STORE_MSG_S2C::RESULT_BUY_INAPP_FINISH_AOS>;
using SC_RST_STORE_BUY_INAPP_FINISH_IOS =
    As<InAppFinishResult, Domain::Shop, STORE_MSG_S2C::RESULT_BUY_INAPP_FINISH_IOS>;
using SC_RST_STORE_BUY_INAPP_FINISH_ONESTORE =
    As<InAppFinishResult, Domain::Shop, STORE_MSG_S2C::RESULT_BUY_INAPP_FINISH_ONESTORE>;
using SC_RST_STORE_BUY_INAPP_FINISH_FACEBOOK =
    As<InAppFinishResult, Domain::Shop, STORE_MSG_S2C::RESULT_BUY_INAPP_FINISH_FACEBOOK>;
using SC_RST_STORE_BUY_INAPP_FINISH_ZIDADO =
    As<InAppFinishResult, Domain::Shop, STORE_MSG_S2C::RESULT_BUY_INAPP_FINISH_ZIDADO>;

// The payload and the order come back; the client reads neither.
struct SC_RST_STORE_BUY_INAPP_FINISH_DEZEDI : Reply<Domain::Shop, STORE_MSG_S2C::RESULT_BUY_INAPP_FINISH_DEZEDI> {
    uint8_t Result_{};
    int32_t LastBuy_Identifier_{};
    InAppPayload PayLoad_{};
    int64_t OrderID_{};
};
ZELK_RECORD(SC_RST_STORE_BUY_INAPP_FINISH_DEZEDI, 153, Result_, LastBuy_Identifier_, PayLoad_, OrderID_);

namespace LOBBY_MSG_S2C {
inline constexpr Number RESULT_BUY_FINISH{17};
}  // namespace LOBBY_MSG_S2C

// Chips bought, with their bonus, and the balance after the purchase. Result_ 0 is success.
struct SC_RST_BUY_FINISH : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_BUY_FINISH> {
    uint8_t Result_{};
    int32_t Count_{};  // not read
    int64_t BuyValue_{};
    int64_t BonusValue_{};
    int64_t CurrentValue_{};
};
ZELK_RECORD(SC_RST_BUY_FINISH, 39, Result_, Count_, BuyValue_, BonusValue_, CurrentValue_);

namespace SendFunctions {

// With no coupon checked the plain start; else the start with the coupons' indexes, at most ten.
void SHOP_Req_BuyInAppStart(uint8_t ItemIndex, STORE_ITEM_BUY_TYPE eItemBuyType,
                            std::span<const int64_t> checkedCoupons = {});
// False, and nothing is sent, when a value does not fit its field: a receipt is never sent cut.
bool SHOP_Req_BuyInAppFinish_AOS(const std::string& PayLoad, const std::string& OrderID, const std::string& ReceipValue,
                                 const std::string& Token, int64_t TimeValue);
bool SHOP_Req_BuyInAppFinish_IOS(const std::string& PayLoad, const std::string& TransactionID);
// False when it could not be sent.
bool SHOP_Req_BuyInAppFinish_ONESTORE(uint8_t ItemIndex, int64_t InsideSeq);
bool SHOP_Req_BuyInAppFinish_FACEBOOK(const std::string& PayLoad);
bool SHOP_Req_BuyInAppFinish_ZIDADO(const std::string& PayLoad, const std::string& OrderID);
bool SHOP_Req_BuyInAppFinish_DEZEDI(const std::string& PayLoad);

}  // namespace SendFunctions
}  // namespace zelk
