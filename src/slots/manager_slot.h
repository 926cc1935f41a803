#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "foundation/base_singleton.h"

namespace zelk {

// The mini slot machines and their jackpots.
class Manager_Slot : public BaseSingleton<Manager_Slot> {
public:
    struct SlotInfo {
        int64_t Jackpot_ = 0;
        int64_t Jackpot_Old_ = 0;
    };

    bool IsUseInGameSlot() const { return false; }

    // Both are 0 for a slot that is not listed.
    int64_t GetJackpot_Old(uint8_t slot) const {
        return SlotInfoList_.contains(slot) ? SlotInfoList_.at(slot).Jackpot_Old_ : 0;
    }
    // The growth since the last call.
    int64_t GetAddJackpot(uint8_t slot) {
        if (!SlotInfoList_.contains(slot)) return 0;
        SlotInfo& info = SlotInfoList_.at(slot);
        return info.Jackpot_ - std::exchange(info.Jackpot_Old_, info.Jackpot_);
    }

    std::map<uint8_t, SlotInfo> SlotInfoList_;  // by number, from 1
};

}  // namespace zelk
