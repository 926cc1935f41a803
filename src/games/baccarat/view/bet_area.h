#pragma once

#include "engine/core/node.h"
#include "foundation/base_game_object.h"
#include "games/baccarat/protocol/baccarat_types.h"
#include "widgets/table/chips_drag_drop_item.h"

namespace zelk {

// One area of one place, and the stack of chips on it. Only the own place's areas have colliders; a curved one has
// more of them as children.
class BetArea : public BaseGameObject {
public:
    BetArea(int screenPosition, BET_AREA area) : SeatIndex_(screenPosition), BET_AREA_(area) {}

    void Betting(int64_t BetAmount);
    // Shows a stack worth that much.
    void BetMake(int64_t Chips);
    void ClearBet();

    const int SeatIndex_;
    const BET_AREA BET_AREA_;
    int64_t BetChips_ = 0;
    Ref<Node> RootChip_;

private:
    void awake() override { Type_ = BASE_OBJECT_TYPE::BETAREA; }
    void On_TouchUp(const Gesture& gesture) override;
};

// Where a chip from the wallet is dropped. It shares the node of an own BetArea.
class UIBetArea : public Component, public ChipDropArea {
public:
    explicit UIBetArea(BET_AREA area) : BET_AREA_(area) {}

    void Betting(int64_t BetAmount) override;

    const BET_AREA BET_AREA_;
};

}  // namespace zelk
