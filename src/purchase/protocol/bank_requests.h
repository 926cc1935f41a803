#pragma once

#include "net/send_functions.h"
#include "net/wire/etc_messages.h"

namespace zelk {

using CS_REQ_BANK_BALANCE = Request<Domain::Etc, ETC_MSG_C2S::REQ_BANK_BALANCE>;

namespace SendFunctions {

inline void ETC_Send_BankBalance() {
    SendPacket(CS_REQ_BANK_BALANCE{});
}

}  // namespace SendFunctions
}  // namespace zelk
