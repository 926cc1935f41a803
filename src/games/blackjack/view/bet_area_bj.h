#pragma once

#include <limits>

#include "engine/core/node.h"
#include "foundation/base_game_object.h"
#include "games/blackjack/protocol/blackjack_types.h"
#include "widgets/table/chip_stack.h"
#include "widgets/table/chips_drag_drop_item.h"

namespace zelk {

// One spot of the felt and the stack of chips on it. With an enabled collider it takes taps and dropped chips.
class BetArea_BJ : public BaseGameObject {
public:
    BetArea_BJ(int screenPosition, BET_AREA_BJ area) : place(screenPosition), BET_AREA_BJ_(area) {}

    // False when the stake was refused.
    bool Betting(int64_t BetAmount);
    // Shows a stack worth that much.
    void BetMake(int64_t Chips);
    void ClearBet();
    bool takesStakes() const;

    const int place;
    const BET_AREA_BJ BET_AREA_BJ_;
    int64_t BetChips_ = 0;
    Ref<Node> RootChip_;
    // When a long press on the stack last staked, in real time.
    double fBeforeTapTick_ = -std::numeric_limits<double>::infinity();

private:
    void awake() override;
    void On_TouchUp(const Gesture& gesture) override;
};

// Where a chip from the wallet is dropped. It shares the node of its BetArea_BJ.
class UIBetArea_BJ : public Component, public ChipDropArea {
public:
    void Betting(int64_t BetAmount) override;
};

// The stack on an area. A tap adds to it, and a long press goes on adding.
class Chip_BJ : public ChipStack {
public:
    explicit Chip_BJ(BetArea_BJ& area) : BetArea_(area) {}

    void Betting(int64_t BetAmount);

private:
    void awake() override;
    void On_TouchUp(const Gesture& gesture) override;
    void On_LongTap(const Gesture& gesture) override;

    Ref<BetArea_BJ> BetArea_;
};

}  // namespace zelk
