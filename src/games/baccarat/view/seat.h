#pragma once

#include <array>

#include "games/baccarat/view/bet_area.h"

namespace zelk {

// One place's bet areas on the felt. The normal layout has none for Super 6.
class Seat : public Component {
public:
    explicit Seat(int screenPosition) : SeatIndex_(screenPosition) {}

    void BetMake(BET_AREA AreaIndex, int64_t Chip);
    void ClearBet(BET_AREA AreaIndex);

    const int SeatIndex_;
    std::array<Ref<BetArea>, DEFINE_VAL::COUNT_BET_AREA> BetArea_;

private:
    void awake() override;
};

}  // namespace zelk
