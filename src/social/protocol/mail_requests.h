#pragma once

#include "net/send_functions.h"
#include "net/wire/message_id.h"

namespace zelk {

namespace LOBBY_MSG_C2S {
inline constexpr Number REQ_DELETE_MAIL{14};
}  // namespace LOBBY_MSG_C2S

// Deletes a mail, or collects what it holds.
struct CS_DELETE_MAIL : Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_DELETE_MAIL> {
    int64_t MailSeq_{};
};
ZELK_RECORD(CS_DELETE_MAIL, 20, MailSeq_);

namespace SendFunctions {

inline void Req_Delete_Mail(int64_t MailSeq) {
    SendPacket(CS_DELETE_MAIL{.MailSeq_ = MailSeq});
}

}  // namespace SendFunctions
}  // namespace zelk
