#pragma once

// The golden piggy bank's state and the use of a gold hammer.

#include <cstdint>

#include "foundation/enums/declarations.h"
#include "net/send_functions.h"
#include "net/wire/message_id.h"
#include "net/wire/packet.h"

namespace zelk {

namespace LOBBY_MSG_C2S {
inline constexpr Number REQ_GOLDPIGGYBANK_INFO{73};
inline constexpr Number REQ_GOLDHAMMER_USE{74};
}  // namespace LOBBY_MSG_C2S

namespace LOBBY_MSG_S2C {
inline constexpr Number RESULT_GOLDPIGGYBANK_INFO{100};
inline constexpr Number RESULT_GOLDHAMMER_USE{101};
}  // namespace LOBBY_MSG_S2C

enum class GOLDHAMMER_ITEM_USE_RESULT : uint8_t { SUCCEED = 0, NOT_ENOUGHT = 1, NOT_USE = 2 };

using CS_REQ_GOLDPIGGYBANK_INFO = Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_GOLDPIGGYBANK_INFO>;
using CS_REQ_GOLDHAMMER_USE = Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_GOLDHAMMER_USE>;

// A cap of 0 or less saves nothing of that money.
struct SC_RST_GOLDPIGGYBANK_INFO : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_GOLDPIGGYBANK_INFO> {
    uint8_t IsUse_{};
    int64_t MaxChips_{};
    int64_t Chips_{};
    int64_t MaxChips2_{};
    int64_t Chips2_{};
    int32_t ItemCount_{};
};
ZELK_RECORD(SC_RST_GOLDPIGGYBANK_INFO, 47, IsUse_, MaxChips_, Chips_, MaxChips2_, Chips2_, ItemCount_);

// Two payouts, each a kind (0: none) and an amount; UseItemCount_ is not read.
struct SC_RST_GOLDHAMMER_USE : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_GOLDHAMMER_USE> {
    GOLDHAMMER_ITEM_USE_RESULT Result_{};
    uint8_t RewardType1_{};
    int64_t RewardValue1_{};
    uint8_t RewardType2_{};
    int64_t RewardValue2_{};
    int32_t UseItemCount_{};
    int32_t LeftItemCount_{};
};
ZELK_RECORD(SC_RST_GOLDHAMMER_USE, 37, Result_, RewardType1_, RewardValue1_, RewardType2_, RewardValue2_, UseItemCount_,
            LeftItemCount_);

namespace SendFunctions {

inline void Send_GoldPiggyBank_Info() {
    SendPacket(CS_REQ_GOLDPIGGYBANK_INFO{});
}

inline void Send_GoldHammer_Use() {
    SendPacket(CS_REQ_GOLDHAMMER_USE{});
}

}  // namespace SendFunctions
}  // namespace zelk
