#pragma once

#include "engine/core/node.h"
#include "foundation/base_game_object.h"
#include "games/baccarat/protocol/baccarat_types.h"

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

// Where a chip from the wallet is dropped. It shares the node of an own BetArea, so look for it with getInParents.
class UIBetArea : public Component {
public:
    explicit UIBetArea(BET_AREA area) : BET_AREA_(area) {}

    void Betting(int64_t BetAmount);

    const BET_AREA BET_AREA_;
};

}  // namespace zelk
