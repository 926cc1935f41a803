#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "events/protocol/time_bonus_records.h"
#include "foundation/base_singleton.h"

namespace zelk {

// The nine steps of the chests' track: the first number, and where the pointer stands over the next chest's step
// (none from the 28th chest on).
struct TreasureChestTrack {
    int first = 1;
    std::optional<float> pointerX;
};
TreasureChestTrack treasureChestTrack(int todayCount);
// The wait between chests as the explanation gives it, in minutes.
int timeBonusWaitMinutes(int totalWaitSec);
// The chests not picked, left to right: the first shows element 1 of the payouts, the second element 2.
std::array<int, 2> otherChests(int picked);

// The time bonus: whether it is offered, when the next chest opens, and today's count.
class TimeBonusManager : public BaseSingleton<TimeBonusManager> {
public:
    uint8_t IsUse_ = 0;
    double fCheck_LeapGap_TimeBonus_ = -1;  // when the next one opens, by gameClock().realNow()
    TimeBonusArray BonusArray_{};
    int32_t TotalCount_ = 0;
    int32_t TodayCount_ = 0;
    int32_t TotalWaitSec_ = 1800;

    void Receive_TimeBonus_Info(const SC_RST_TIME_BONUS_INFO& record);
    void Receive_TimeBonus_Use(const SC_RST_TIME_BONUS_USE& record);

private:
    void setDeadline(int32_t waitSeconds);
    void bookPayout();
};

}  // namespace zelk
