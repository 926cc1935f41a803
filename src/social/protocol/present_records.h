#pragma once

// Chips given from one player to another. The server takes its fee and answers with the balance left.
#include "net/send_functions.h"
#include "net/wire/define_val.h"
#include "net/wire/message_id.h"
#include "net/wire/shared_records.h"

namespace zelk {

namespace LOBBY_MSG_C2S {
inline constexpr Number REQ_PRESENT_TO_PLAYER{42};
}  // namespace LOBBY_MSG_C2S

namespace LOBBY_MSG_S2C {
inline constexpr Number RESULT_PRESENT_TO_PLAYER{50};
}  // namespace LOBBY_MSG_S2C

enum class SEND_PRESENT_RESULT : uint8_t { SUCCEED, NOUSER, NOT_ENOUGH_CHIP, UNDER_MIN, DUPLICATE_USERNAME_EXIST };

// The receiver by id, or by nickname.
struct CS_REQ_PRESENT_TO_PLAYER : Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_PRESENT_TO_PLAYER> {
    Text<64> UserID_{};
    int64_t PresentAmount_{};
};
ZELK_RECORD(CS_REQ_PRESENT_TO_PLAYER, 150, UserID_, PresentAmount_);

struct SC_RST_PRESENT_TO_PLAYER : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_PRESENT_TO_PLAYER> {
    SEND_PRESENT_RESULT Result_{};
    Text<64> Name_{};
    int64_t PresentAmount_{};
    int64_t LeftChip_{};
};
ZELK_RECORD(SC_RST_PRESENT_TO_PLAYER, 157, Result_, Name_, PresentAmount_, LeftChip_);

namespace SendFunctions {

// An id past the record's length is cut to it.
void Req_Send_Present_To_Player(int64_t PresentChip, std::string_view UserID);

}  // namespace SendFunctions
}  // namespace zelk
