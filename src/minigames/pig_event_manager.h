#pragma once

#include <cstdint>

#include "foundation/base_singleton.h"

namespace zelk {

// The piggy-bank event.
class PigEventManager : public BaseSingleton<PigEventManager> {
public:
    bool isUse() const { return false; }
    // Whether the chips or the tokens have reached their maximum.
    bool isMax() const {
        return (PIG_MaxChip > 0 && PIG_Chip >= PIG_MaxChip) || (PIG_MaxToken > 0 && PIG_Token >= PIG_MaxToken);
    }

    int64_t PIG_MaxChip = 0;
    int64_t PIG_MaxToken = 0;
    int64_t PIG_Chip = 0;
    int64_t PIG_Token = 0;
    int32_t GoldHammerCount_ = 0;
};

}  // namespace zelk
