#pragma once

#include "games/poker/view/bet_manager_pk.h"

namespace zelk {

// The Badugi pot: the seven-card pot, save that an amount of 10,000 or more drops as the chips of two near halves.
class BetManager_BD : public BetManager_PK {
public:
    void Init_BD() { Init_PK(); }
    // The largest chips first; a rest below 10 of either half is not drawn.
    static std::vector<std::pair<int64_t, int64_t>> split_BD(int64_t ChipValue);
    std::vector<std::pair<int64_t, int64_t>> chipsOf(int64_t ChipValue) const override { return split_BD(ChipValue); }
};

}  // namespace zelk
