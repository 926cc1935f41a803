#pragma once

// The goods exchange: what a voucher mail lets the player change, at the server's rates.

#include <array>
#include <cstdint>

#include "net/wire/packet.h"

namespace zelk {

namespace ETC_MSG_C2S {
inline constexpr Number REQ_CHANGE_GOODS{55};
inline constexpr Number REQ_CHANGE_GOODS_INFO{62};
}  // namespace ETC_MSG_C2S

// What is given, never what is received: the server applies its rates.
struct ChangeGoodsRequest : UserOnData {
    uint8_t InType_{};
    int64_t InValue_{};
    uint8_t OutType_{};
    std::array<uint8_t, 7> Reerved1_{};
    int64_t Reserved2_{};
};
ZELK_RECORD(ChangeGoodsRequest, 37, InType_, InValue_, OutType_, Reerved1_, Reserved2_);

using CS_REQ_CHANGE_GOODS = As<ChangeGoodsRequest, Domain::Etc, ETC_MSG_C2S::REQ_CHANGE_GOODS>;
// The rates, asked once a login with every field 0.
using CS_REQ_CHANGE_GOODS_INFO = As<ChangeGoodsRequest, Domain::Etc, ETC_MSG_C2S::REQ_CHANGE_GOODS_INFO>;

namespace SendFunctions {
void ETC_Send_Change_Goods_Info();
void ETC_Send_Change_Goods(uint8_t InType, int64_t InValue, uint8_t OutType);
}  // namespace SendFunctions

}  // namespace zelk
