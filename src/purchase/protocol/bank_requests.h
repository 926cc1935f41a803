#pragma once

#include "net/send_functions.h"

namespace zelk {

using CS_REQ_BANK_BALANCE = Request<Domain::Etc, 21>;

namespace SendFunctions {

inline void ETC_Send_BankBalance() {
    SendPacket(CS_REQ_BANK_BALANCE{});
}

}  // namespace SendFunctions
}  // namespace zelk
