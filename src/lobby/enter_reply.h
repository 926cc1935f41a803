#pragma once

#include "lobby/protocol/enter_table.h"

namespace zelk {

// Loads the table, or says why not. A refusal always ends in the lobby, with the door open.
void receiveEnterReply(const SC_RST_ENTER_TABLE& reply);

}  // namespace zelk
