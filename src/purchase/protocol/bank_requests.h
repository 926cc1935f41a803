/*
 * Defines the bank balance request, an alias that adds no fields of its own, and the helper that
 * sends it.
 */
#pragma once

#include "net/send_functions.h"
#include "net/wire/message_id.h"

namespace zelk {

namespace ETC_MSG_C2S {
inline constexpr Number REQ_BANK_BALANCE{21};
}  // namespace ETC_MSG_C2S

using CS_REQ_BANK_BALANCE = Request<Domain::Etc, ETC_MSG_C2S::REQ_BANK_BALANCE>;

namespace SendFunctions {

inline void ETC_Send_BankBalance() {
    SendPacket(CS_REQ_BANK_BALANCE{});
}

}  // namespace SendFunctions
}  // namespace zelk
