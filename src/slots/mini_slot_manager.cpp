/*
 * Keeps the prizes by rank and uses them to word a winner's line when the reward is neither chips
 * nor gems.
 */
#include "slots/mini_slot_manager.h"

#include "foundation/const_functions.h"
#include "foundation/enums/reward_type.h"
#include "foundation/strings/string_manager.h"

namespace zelk {

void MiniSlotManager::SetPrize(const SC_MINISLOT_PRIZE_INFO& record) {
    for (const SLOT_PRIZE_DATA& prize : record.Data_) {
        // An entry with index 0 is passed over. A rank already known keeps its first prize, since
        // try_emplace does not overwrite.
        if (prize.WonIndex_ != 0) Prize_List_.try_emplace(prize.WonIndex_, prize);
    }
}

// Returns null for a rank that no record has named; winnerNotice then falls back on the reward
// type's own name.
const SLOT_PRIZE_DATA* MiniSlotManager::GetPrize(uint8_t Rank) const {
    const auto found = Prize_List_.find(Rank);
    return found == Prize_List_.end() ? nullptr : &found->second;
}

std::string MiniSlotManager::winnerNotice(const EVENT_WON_USER& winner) const {
    std::string prize;
    switch (winner.RewardType_) {
        // Both kinds of chip are announced with the same word.
        case REWARD_TYPE::CHIP:
        case REWARD_TYPE::CHIP_2:
            prize = ConstFunctions::GetStringWith3Dot(winner.RewardValue_) + " " + tr("WORD_GAMEMONEY");
            break;
        case REWARD_TYPE::GEM:
            prize = ConstFunctions::GetStringWith3Dot(winner.RewardValue_) + " " + tr("WORD_GEM");
            break;
        default: {
            // A prize that no information names is called by its kind.
            const SLOT_PRIZE_DATA* data = GetPrize(winner.Rank_);
            prize = data ? std::string(data->ItemName_) : ConstFunctions::GetRewardTypeString(winner.RewardType_);
        }
    }
    return tr("MINISLOT_WINNER_NOTIFY", std::string(winner.UserID_), prize);
}

}  // namespace zelk
