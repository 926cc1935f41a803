#pragma once

#include <cstdint>

#include "foundation/base_singleton.h"

namespace zelk {

// The ladder game.
class LadderManager : public BaseSingleton<LadderManager> {
public:
    bool IsUse() const { return false; }
    // The player's tickets.
    int64_t MyLadderCount = 0;
};

}  // namespace zelk
