#pragma once

// The turn result's count-ups and the order of its steps: the pending rewards first, in slot order, then the
// outcomes.

#include <cstdint>
#include <optional>

#include "family/protocol/city_war_records.h"

namespace zelk {

inline constexpr int kResultRewardSlots = 3;

inline bool rewardPending(const CITYWAR_AREA_REWARD_DATA& slot) {
    return slot.RewardType_ != REWARD_TYPE{} && slot.RewardValue_ >= 1;
}
// The first pending slot of the three that the result shows.
std::optional<int> firstPendingReward(const SC_CW_RST_TURN_INFO& turn);
// Whether the count-up of this slot moves on by itself when it ends: a further slot holds a kind of reward.
bool rewardAdvancesByItself(const SC_CW_RST_TURN_INFO& turn, int slot);

// Chips rise by a sixtieth of the amount a frame, so they arrive in about a second.
inline int64_t chipCountStep(int64_t target) {
    return target / 60 < 1 ? 1 : target / 60;
}
// Soldiers and city gold close a tenth of what remains a frame, and finish by ones.
inline int64_t approachStep(int64_t shown, int64_t target) {
    const int64_t step = (target - shown) / 10;
    return step == 0 ? 1 : step;
}

}  // namespace zelk
