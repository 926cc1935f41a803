#pragma once

// OneStore's side of a purchase as the game server sees it: whether OneStore is used, its application id and items,
// the purchase sequence of a payment, and the finish.

#include <array>
#include <cstdint>

#include "net/send_functions.h"
#include "net/wire/message_id.h"
#include "net/wire/packet.h"

namespace zelk {

namespace DEFINE_VAL {
inline constexpr int ONESTORE_APPID_MAX_LENGTH = 32;
inline constexpr int ONESTORE_ITEM_LIST_COUNT = 20;
inline constexpr int ONESTORE_ITEM_KEY_LENGTH = 64;
}  // namespace DEFINE_VAL

namespace ETC_MSG_C2S {
inline constexpr Number REQ_ONESTORE_INFO{71};
inline constexpr Number REQ_ONESTORE_PAYLOAD{72};
inline constexpr Number REQ_ONESTORE_BUY_ITEM_FINISH{73};
}  // namespace ETC_MSG_C2S

namespace ETC_MSG_S2C {
inline constexpr Number RESULT_ONESTORE_INFO{91};
inline constexpr Number RESULT_ONESTORE_PAYLOAD{92};
inline constexpr Number RESULT_ONESTORE_BUY_ITEM_FINISH{93};
}  // namespace ETC_MSG_S2C

// One item; a Seq_ of 0 ends the list.
struct ONESTORE_ITEM_DATA {
    int32_t Seq_{};
    Text<DEFINE_VAL::ONESTORE_ITEM_KEY_LENGTH> ItemKey_{};
    int64_t PayValue_{};
    int64_t BuyValue_{};
    int64_t Reserved_{};
};
ZELK_RECORD_FIELDS(ONESTORE_ITEM_DATA, Seq_, ItemKey_, PayValue_, BuyValue_, Reserved_);

// IsUse_: 0 not used, 1 used, 2 used with the SDK's debug flag; another value selects OneStore without starting it.
struct SC_RST_ONESSTORE_INFO : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_ONESTORE_INFO> {
    uint8_t IsUse_{};
    Text<DEFINE_VAL::ONESTORE_APPID_MAX_LENGTH> AppID_{};
    int32_t Count_{};
    std::array<ONESTORE_ITEM_DATA, DEFINE_VAL::ONESTORE_ITEM_LIST_COUNT> StoreItemList_{};
};
ZELK_RECORD(SC_RST_ONESSTORE_INFO, 3241, IsUse_, AppID_, Count_, StoreItemList_);

// Result_: 0 SUCCEED, 1 NO_ITEM, 2 BUY_LIMIT, 3 ANOTHER_MEMBERSHIP, 4 SERVER_MAINTENACE.
struct SC_RST_ONESTORE_PAYLOAD : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_ONESTORE_PAYLOAD> {
    uint8_t Result_{};
    int64_t LeftBuyLimit_{};
    int32_t Seq_{};
    Text<32> ItemKey_{};
    int64_t InsideSeq_{};
};
ZELK_RECORD(SC_RST_ONESTORE_PAYLOAD, 97, Result_, LeftBuyLimit_, Seq_, ItemKey_, InsideSeq_);

// Result_ 0 is success.
struct SC_RST_ONESTORE_BUY_FINISH : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_ONESTORE_BUY_ITEM_FINISH> {
    uint8_t Result_{};
    int64_t InsideSeq_{};
    int32_t ItemIndex_{};
    std::array<int64_t, 3> Reserved_{};
};
ZELK_RECORD(SC_RST_ONESTORE_BUY_FINISH, 47, Result_, InsideSeq_, ItemIndex_, Reserved_);

using CS_REQ_ONESTORE_INFO = Request<Domain::Etc, ETC_MSG_C2S::REQ_ONESTORE_INFO>;

struct CS_REQ_ONESTORE_PAYLOAD : Request<Domain::Etc, ETC_MSG_C2S::REQ_ONESTORE_PAYLOAD> {
    int32_t StoreItemSeq_{};
};
ZELK_RECORD(CS_REQ_ONESTORE_PAYLOAD, 16, StoreItemSeq_);

// The older report of a OneStore purchase; the game reports through the shop's finish instead.
struct CS_REQ_ONESTORE_BUY_ITEM_FINISH : Request<Domain::Etc, ETC_MSG_C2S::REQ_ONESTORE_BUY_ITEM_FINISH> {
    int32_t StoreItemSeq_{};
    int64_t InsideSeq_{};
};
ZELK_RECORD(CS_REQ_ONESTORE_BUY_ITEM_FINISH, 24, StoreItemSeq_, InsideSeq_);

namespace SendFunctions {

inline void Reg_OneStore_Info() {
    SendPacket(CS_REQ_ONESTORE_INFO{});
}

inline void Reg_OneStore_PayLoad(int32_t ItemSeq) {
    SendPacket(CS_REQ_ONESTORE_PAYLOAD{.StoreItemSeq_ = ItemSeq});
}

inline void Reg_OneStore_Finish_Buy(int32_t StoreItemSeq, int64_t InsideSeq) {
    SendPacket(CS_REQ_ONESTORE_BUY_ITEM_FINISH{.StoreItemSeq_ = StoreItemSeq, .InsideSeq_ = InsideSeq});
}
}  // namespace SendFunctions
}  // namespace zelk
