#pragma once

#include <limits>

#include "games/baccarat/view/bet_area.h"
#include "widgets/table/chip_stack.h"

namespace zelk {

// The stack of chips on a bet area. On the own place a tap adds to it, and a long press goes on adding.
class Chip : public ChipStack {
public:
    explicit Chip(BetArea& area) : BetArea_(area) {}

    void Betting(int64_t BetAmount);

private:
    void awake() override;
    void rebuild();
    void On_TouchUp(const Gesture& gesture) override;
    void On_LongTap(const Gesture& gesture) override;

    Ref<BetArea> BetArea_;
    double fBeforeTapTick_ = -std::numeric_limits<double>::infinity();
};

}  // namespace zelk
