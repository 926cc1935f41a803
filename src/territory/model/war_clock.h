#pragma once

// What the war map's clocks say: the turn and the time left in it, and the time left in the war or until the next one.

#include <cstdint>
#include <string>

#include "family/protocol/city_war_records.h"

namespace zelk {

// The moments are seconds of Korean standard time, as the war's schedule is kept.
struct WarClockMoment {
    CITYWAR_STATUS status = CITYWAR_STATUS::CWS_WAIT;
    int32_t warSeq = 0;
    int32_t turn = 0;
    int32_t actionLimitSec = 0;
    int64_t now = 0;
    int64_t nextTurn = 0;
    int64_t warEnd = 0;
    int64_t nextWar = 0;
};

struct WarClockTexts {
    std::string turnInfo;
    // Empty where the label keeps what it showed.
    std::string leftTime;
    // The seconds left in the turn; 0 while no war runs.
    int64_t remainTurn = 0;
};

WarClockTexts warClockTexts(const WarClockMoment& moment);

}  // namespace zelk
