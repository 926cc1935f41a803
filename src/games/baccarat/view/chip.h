#pragma once

#include <limits>
#include <vector>

#include "engine/input/collider.h"
#include "games/baccarat/view/bet_area.h"

namespace zelk {

// The stack of chips on a bet area. On the own place a tap adds to it, and a long press goes on adding.
class Chip : public BaseGameObject {
public:
    explicit Chip(BetArea& area) : BetArea_(area) {}

    void Betting(int64_t BetAmount);
    void MakeChipStack();
    void RemoveAllChips();

    // Bottom first.
    std::vector<Ref<Node>> List_Model_;

private:
    void awake() override;
    void On_TouchUp(const Gesture& gesture) override;
    void On_LongTap(const Gesture& gesture) override;

    Ref<BetArea> BetArea_;
    Ref<BoxCollider> BoxCollider_;
    double fBeforeTapTick_ = -std::numeric_limits<double>::infinity();
};

}  // namespace zelk
