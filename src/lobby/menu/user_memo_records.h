#pragma once

#include <string_view>

#include "net/wire/packet.h"

namespace zelk {

namespace LOBBY_MSG_C2S {
inline constexpr Number MESSAGE_TO_ADMIN{36};
inline constexpr Number REQ_USER_MEMO{63};
}  // namespace LOBBY_MSG_C2S

namespace DEFINE_VAL {
inline constexpr int MAX_LENGTH_USER_MEMO = 300;
inline constexpr int MAX_LENGTH_WRITE_BOARD_MESSAGE = 200;
inline constexpr int MAX_LENGTH_VERSION_STRING = 64;
}  // namespace DEFINE_VAL

// One character of the block always stays zero.
inline constexpr int kLongestMemo = DEFINE_VAL::MAX_LENGTH_USER_MEMO - 1;

// A message to the operators. The server does not answer it.
struct CS_USER_MEMO : Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_USER_MEMO> {
    Text<DEFINE_VAL::MAX_LENGTH_USER_MEMO> Message_{};
    Text<DEFINE_VAL::MAX_LENGTH_VERSION_STRING> Version_{};
};
ZELK_RECORD(CS_USER_MEMO, 744, Message_, Version_);

// Its shorter kin, which this client never sends.
struct CS_REQ_MESSAGE_TO_ADMIN : Request<Domain::Lobby, LOBBY_MSG_C2S::MESSAGE_TO_ADMIN> {
    Text<DEFINE_VAL::MAX_LENGTH_WRITE_BOARD_MESSAGE> Message_{};
    Text<DEFINE_VAL::MAX_LENGTH_VERSION_STRING> Version_{};
};
ZELK_RECORD(CS_REQ_MESSAGE_TO_ADMIN, 544, Message_, Version_);

namespace SendFunctions {
void Send_Admin_Memo(std::string_view message);
}

}  // namespace zelk
