#pragma once

// What a player who is logged in may change about the account.

#include "login/protocol/login_records.h"
#include "net/wire/message_id.h"

namespace zelk {

namespace LOBBY_MSG_C2S {
inline constexpr Number CHANGE_NAME{8};
inline constexpr Number REQ_FINISH_AUTH{38};
inline constexpr Number REQ_CHANGE_PASSWORD{47};
}  // namespace LOBBY_MSG_C2S

namespace LOBBY_MSG_S2C {
inline constexpr Number RESULT_CHANGE_NAME{8};
inline constexpr Number RESULT_FINISH_AUTH{42};
inline constexpr Number RESULT_CHANGE_PASSWORD{62};
}  // namespace LOBBY_MSG_S2C

enum class RenameResult : uint8_t { Renamed, NicknameTaken, Refused };

struct CS_REQ_CHANGE_NAME : Request<Domain::Lobby, LOBBY_MSG_C2S::CHANGE_NAME> {
    NameText Name_{};
};
ZELK_RECORD(CS_REQ_CHANGE_NAME, 78, Name_);

struct SC_RST_CHANGE_NAME : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_CHANGE_NAME> {
    RenameResult Result_{};
    NameText Name_{};
};
ZELK_RECORD(SC_RST_CHANGE_NAME, 77, Result_, Name_);

enum class PasswordChangeResult : uint8_t { Changed, Refused };

struct CS_REQ_CHANGE_PASSWORD : Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_CHANGE_PASSWORD> {
    PasswordText BeforePassword_{};
    PasswordText AfterPassword_{};
};
ZELK_RECORD(CS_REQ_CHANGE_PASSWORD, 144, BeforePassword_, AfterPassword_);

struct SC_RST_CHANGE_PASSWORD : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_CHANGE_PASSWORD> {
    PasswordChangeResult Result_{};
    PasswordText AfterPassword_{};
};
ZELK_RECORD(SC_RST_CHANGE_PASSWORD, 77, Result_, AfterPassword_);

// The player has passed the identity verification.
using CS_REQ_FINISH_AUTH = Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_FINISH_AUTH>;

// The client has noted the time itself, and drops this.
struct SC_RST_FINISH_AUTH : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_FINISH_AUTH> {
    int64_t AuthUnixTime_{};
};
ZELK_RECORD(SC_RST_FINISH_AUTH, 18, AuthUnixTime_);

}  // namespace zelk
