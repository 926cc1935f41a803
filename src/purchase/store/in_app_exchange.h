#pragma once

#include "purchase/protocol/in_app_exchange_records.h"

namespace zelk {

// The lobby domain's buy finish: the chips bought arrive with the balance after them.
void receiveBuyFinish(const SC_RST_BUY_FINISH& reply);

}  // namespace zelk
