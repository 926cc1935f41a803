/*
 * Scans the shown reward slots upward for a pending one, and looks one slot ahead to decide
 * whether a count-up moves on.
 */
#include "territory/model/war_result_steps.h"

namespace zelk {

std::optional<int> firstPendingReward(const SC_CW_RST_TURN_INFO& turn) {
    for (int slot = 0; slot < kResultRewardSlots; ++slot) {
        if (rewardPending(turn.Rewards_[slot])) return slot;
    }
    return std::nullopt;
}

bool rewardAdvancesByItself(const SC_CW_RST_TURN_INFO& turn, int slot) {
    const int next = slot + 1;
    // The bound is tested before the slot is read.
    return next < static_cast<int>(turn.Rewards_.size()) && turn.Rewards_[next].RewardType_ != REWARD_TYPE{};
}

}  // namespace zelk
