#pragma once

#include <cstdint>

#include "foundation/base_singleton.h"
#include "minigames/protocol/lucky_ticket_records.h"

namespace zelk {

// The lucky tickets: the feature's settings from the first info reply, the count since, and where a use's prize goes.
class LuckyTicketManager : public BaseSingleton<LuckyTicketManager> {
public:
    LuckyTicketManager();

    void Receive_LuckyTicket_Info(const SC_RST_LUCKY_TICKET_INFO& info);
    void Receive_LuckyTicket_Use(const SC_RST_LUCKY_TICKET_USE& reply);
    // Other features call this when they grant tickets; a rise is shown as a reward.
    void ChangeLuckyTicketCount(int32_t count);
    void Refresh();

    bool isUse() const { return SC_RST_LUCKY_TICKET_INFO_.IsUse_ != 0; }

    bool IsLoaded = false;
    SC_RST_LUCKY_TICKET_INFO SC_RST_LUCKY_TICKET_INFO_{};
    SC_RST_LUCKY_TICKET_USE SC_RST_LUCKY_TICKET_USE_{};
    // New tickets since the window was last opened: the lobby marks its menu.
    bool IsNeedNewMark = false;

private:
    void forgetAccount();
};

}  // namespace zelk
