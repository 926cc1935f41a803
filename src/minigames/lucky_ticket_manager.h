#pragma once

#include <cstdint>

#include "foundation/base_singleton.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The lucky tickets.
class LuckyTicketManager : public BaseSingleton<LuckyTicketManager> {
public:
    void ChangeLuckyTicketCount(int32_t /*count*/) { Unbuilt("lucky tickets"); }
    bool isUse() const { return SC_RST_LUCKY_TICKET_INFO_.IsUse_ == 1; }

    struct {
        uint8_t IsUse_ = 0;
        int32_t TicketCount_ = 0;
        int64_t MaxRewardValue_ = 0;
    } SC_RST_LUCKY_TICKET_INFO_;
    bool IsNeedNewMark = false;
};

}  // namespace zelk
