#pragma once

// The free refills of chips and tokens: what one gives, how many are left today, and the refill itself.

#include <cstdint>

#include "foundation/const_values.h"
#include "net/send_functions.h"
#include "net/wire/message_id.h"
#include "net/wire/packet.h"

namespace zelk {

// A refill is given below this much money; the refusals name it.
inline constexpr int64_t CHIP_REFILL_LIMIT = 10'000;

// What a refill request came to.
enum class REFILL_RESULT : int32_t { SUCCEED, HAVE_CHIP, NEED_WAIT, TODAY_OVER, INGAME };

namespace LOBBY_MSG_C2S {
inline constexpr Number REQ_REFILL_INFO{10};
inline constexpr Number REQ_REFILL_CHIP{11};
inline constexpr Number REQ_REFILL_TOKEN_INFO{59};
inline constexpr Number REQ_REFILL_TOKEN{60};
}  // namespace LOBBY_MSG_C2S

namespace LOBBY_MSG_S2C {
inline constexpr Number RESULT_REFILL_INFO{10};
inline constexpr Number RESULT_REFILL_CHIP{11};
inline constexpr Number RESULT_REFILL_TOKEN_INFO{83};
inline constexpr Number RESULT_REFILL_TOKEN{84};
}  // namespace LOBBY_MSG_S2C

using CS_REQ_REFILL_INFO = Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_REFILL_INFO>;
using CS_REQ_REFILL_CHIP = Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_REFILL_CHIP>;
using CS_REQ_REFILL_TOKEN_INFO = Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_REFILL_TOKEN_INFO>;
using CS_REQ_REFILL_TOKEN = Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_REFILL_TOKEN>;

// Also pushed at login. Result_ is not read.
struct SC_RST_REFILL_INFO : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_REFILL_INFO> {
    uint8_t Result_{};
    int64_t RefillChip_{};
    uint16_t LeftRefillCount_{};
    uint16_t TotalRefillCount_{};
};
ZELK_RECORD(SC_RST_REFILL_INFO, 23, Result_, RefillChip_, LeftRefillCount_, TotalRefillCount_);

// Result_ is a REFILL_RESULT, or a value that it does not know.
struct SC_RST_REFILL_CHIP : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_REFILL_CHIP> {
    uint8_t Result_{};
    int64_t RefillChip_{};
    int64_t TotalChip_{};
    uint16_t LeftRefillCount_{};
    uint16_t TotalRefillCount_{};
};
ZELK_RECORD(SC_RST_REFILL_CHIP, 31, Result_, RefillChip_, TotalChip_, LeftRefillCount_, TotalRefillCount_);

struct SC_RST_REFILL_TOKEN_INFO : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_REFILL_TOKEN_INFO> {
    uint8_t Result_{};
    int64_t RefillValue_{};
    uint16_t LeftRefillCount_{};
    uint16_t TotalRefillCount_{};
    int64_t Reserved_{};
};
ZELK_RECORD(SC_RST_REFILL_TOKEN_INFO, 31, Result_, RefillValue_, LeftRefillCount_, TotalRefillCount_, Reserved_);

struct SC_RST_REFILL_TOKEN : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_REFILL_TOKEN> {
    uint8_t Result_{};
    int64_t RefillValue_{};
    int64_t TotalValue_{};
    uint16_t LeftRefillCount_{};
    uint16_t TotalRefillCount_{};
    int64_t Reserved_{};
};
ZELK_RECORD(SC_RST_REFILL_TOKEN, 39, Result_, RefillValue_, TotalValue_, LeftRefillCount_, TotalRefillCount_,
            Reserved_);

namespace SendFunctions {

inline void Req_Refill_Info() {
    SendPacket(CS_REQ_REFILL_INFO{});
}

// Only the Korean editions have tokens.
inline void Req_Refill_Token_Info() {
    if (ConstValues::IsKoreanEdition()) SendPacket(CS_REQ_REFILL_TOKEN_INFO{});
}

inline void Req_Refill() {
    SendPacket(CS_REQ_REFILL_CHIP{});
}

inline void Req_Refill_Token() {
    SendPacket(CS_REQ_REFILL_TOKEN{});
}

}  // namespace SendFunctions
}  // namespace zelk
