#pragma once

// The older purchase messages of the lobby and miscellaneous domains: the event shop's payload, the lobby's buy
// finish, the store key and the billing start. The finish requests have senders, but the stores finish their
// purchases with the shop domain's.

#include <cstdint>
#include <string>

#include "net/send_functions.h"
#include "net/wire/message_id.h"
#include "net/wire/packet.h"
#include "purchase/protocol/in_app_exchange_records.h"

namespace zelk {

namespace DEFINE_VAL {
inline constexpr int STORE_KEY_LENGTH = 1024;
}  // namespace DEFINE_VAL

namespace LOBBY_MSG_C2S {
inline constexpr Number REQ_BUY_PAYLOAD{16};
inline constexpr Number REQ_BUY_FINISH{17};
inline constexpr Number REQ_BUY_PAYLOAD_IOS{25};
inline constexpr Number REQ_BUY_FINISH_IOS{26};
}  // namespace LOBBY_MSG_C2S

namespace LOBBY_MSG_S2C {
inline constexpr Number RESULT_BUY_PAYLOAD{16};
inline constexpr Number RESULT_STORE_KEY_INFO{21};
inline constexpr Number RESULT_BILLING_START_IOS{71};
}  // namespace LOBBY_MSG_S2C

namespace ETC_MSG_C2S {
inline constexpr Number REQ_BUY_FINISH_NEW{32};
inline constexpr Number REQ_BUY_FINISH_NEW_IOS{33};
}  // namespace ETC_MSG_C2S

// The result of a payload reply.
BOOST_DEFINE_FIXED_ENUM_CLASS(BUY_RESULT, uint8_t, SUCCEED, NO_ITEM, BUY_LIMIT, ANOTHER_MEMBERSHIP, SERVER_MAINTENACE)

// The Seq_ of the event-store item to buy.
struct CS_REQ_PAYLOAD : UserOnData {
    int32_t StoreItemSeq_{};
};
ZELK_RECORD(CS_REQ_PAYLOAD, 16, StoreItemSeq_);

using CS_REQ_PAYLOAD_AOS = As<CS_REQ_PAYLOAD, Domain::Lobby, LOBBY_MSG_C2S::REQ_BUY_PAYLOAD>;
using CS_REQ_PAYLOAD_IOS = As<CS_REQ_PAYLOAD, Domain::Lobby, LOBBY_MSG_C2S::REQ_BUY_PAYLOAD_IOS>;

// Result_ is a BUY_RESULT; the payload and the store's product id go to the store.
struct SC_RST_PAYLOAD : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_BUY_PAYLOAD> {
    uint8_t Result_{};
    int64_t LeftBuyLimit_{};
    int32_t Seq_{};
    InAppPayload PayLoad_{};
    Text<DEFINE_VAL::INAPP_ITEM_KEY_LENGTH> ItemKey_{};
};
ZELK_RECORD(SC_RST_PAYLOAD, 219, Result_, LeftBuyLimit_, Seq_, PayLoad_, ItemKey_);

// Google Play's proof, as the shop domain's finish carries it, without the client type.
struct CS_FINISH_BUY : UserOnData {
    InAppPayload PayLoad_{};
    InAppOrderId OrderID_{};
    Text<DEFINE_VAL::INAPP_RECEIPT_LENGTH> ReceipValue_{};
    Text<DEFINE_VAL::INAPP_TOKEN_LENGTH> Token_{};
    int64_t TimeValue_{};
};
ZELK_RECORD(CS_FINISH_BUY, 3356, PayLoad_, OrderID_, ReceipValue_, Token_, TimeValue_);

struct CS_FINISH_BUY_IOS : UserOnData {
    InAppPayload PayLoad_{};
    InAppOrderId TransactionID_{};
};
ZELK_RECORD(CS_FINISH_BUY_IOS, 272, PayLoad_, TransactionID_);

using CS_REQ_FINISH_BUY = As<CS_FINISH_BUY, Domain::Lobby, LOBBY_MSG_C2S::REQ_BUY_FINISH>;
using CS_REQ_FINISH_BUY_IOS = As<CS_FINISH_BUY_IOS, Domain::Lobby, LOBBY_MSG_C2S::REQ_BUY_FINISH_IOS>;
using CS_REQ_FINISH_BUY_NEW = As<CS_FINISH_BUY, Domain::Etc, ETC_MSG_C2S::REQ_BUY_FINISH_NEW>;
using CS_REQ_FINISH_BUY_NEW_IOS = As<CS_FINISH_BUY_IOS, Domain::Etc, ETC_MSG_C2S::REQ_BUY_FINISH_NEW_IOS>;

// Use_ 1 hands the client the key with which it sets up the store.
struct SC_RST_STORE_KEY_INFO : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_STORE_KEY_INFO> {
    uint8_t Use_{};
    Text<DEFINE_VAL::STORE_KEY_LENGTH> InAppKey_{};
};
ZELK_RECORD(SC_RST_STORE_KEY_INFO, 2061, Use_, InAppKey_);

using SC_RST_BILLING_START = Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_BILLING_START_IOS>;

namespace SendFunctions {
void Req_PayLoad(int32_t ItemSeq);
void Req_PayLoad_IOS(int32_t ItemSeq);
// Each sends nothing, and answers false, when a value does not fit its field.
bool Req_Finish_Buy(int64_t TranTime, const std::string& Payload, const std::string& receipt, const std::string& token,
                    const std::string& orderid);
bool Req_Finish_Buy_IOS(const std::string& Payload, const std::string& TransactionID);
bool ETC_Send_BuyFinish(int64_t TranTime, const std::string& Payload, const std::string& receipt,
                        const std::string& token, const std::string& orderid);
bool ETC_Send_BuyFinish_IOS(const std::string& Payload, const std::string& TransactionID);
}  // namespace SendFunctions

}  // namespace zelk
