#pragma once

#include <cstdint>

#include "foundation/base_singleton.h"

namespace zelk {

// The bonus that opens every so often.
class TimeBonusManager : public BaseSingleton<TimeBonusManager> {
public:
    uint8_t IsUse_ = 0;
    double fCheck_LeapGap_TimeBonus_ = -1;  // when the next one opens, by gameClock().realNow()
    int32_t TodayCount_ = 0;
};

}  // namespace zelk
