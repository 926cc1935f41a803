#pragma once

#include <cstdint>

#include "foundation/base_singleton.h"

namespace zelk {

// The scratch lottery.
class LotteryTicketManager : public BaseSingleton<LotteryTicketManager> {
public:
    struct {
        uint8_t IsUse_ = 0;
        int32_t MyLotteryCount_ = 0;
    } SC_RST_LOTTERY_INFO_;
};

}  // namespace zelk
