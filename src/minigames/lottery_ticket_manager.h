#pragma once

#include <cstdint>
#include <functional>

#include "foundation/base_singleton.h"
#include "minigames/protocol/lottery_records.h"

namespace zelk {

// The scratch lottery's state, and the way a use's reply reaches the open ticket.
class LotteryTicketManager : public BaseSingleton<LotteryTicketManager> {
public:
    void Receive_Lottery_Info(const SC_RST_LOTTERY_INFO& info);
    void Receive_Lottery_Use(const SC_RST_LOTTERY_USE& reply);

    SC_RST_LOTTERY_INFO SC_RST_LOTTERY_INFO_{};
    // Set by the ticket's window while it is open.
    std::function<void(const SC_RST_LOTTERY_USE&)> onUseResult_;
};

}  // namespace zelk
