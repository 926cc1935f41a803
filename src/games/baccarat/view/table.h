#pragma once

#include <span>
#include <vector>

#include "engine/core/node.h"
#include "games/baccarat/view/seat.h"

namespace zelk {

// The bet areas of all five places, in the normal and in the Super 6 layout. A SeatIndex is a screen position.
// Until a layout is chosen it takes no chips.
class Table : public BaseGameObject {
public:
    // Also changes what is printed on the felt, and the outlines of the win marks.
    void SetSuper6(uint8_t nSuper6);

    void BetMake(int SeatIndex, const AreaAmounts& BetChip);
    void BetMake(int SeatIndex, BET_AREA area, int64_t BetChip);
    void ClearChips(int SeatIndex, BET_AREA area);
    void ClearChips(int SeatIndex);
    void ClearAllChips();

    // The places of the chosen layout.
    std::span<const Ref<Seat>> seats() const { return Seat_; }

private:
    void awake() override;

    Ref<Node> Root_BetArea_;
    Ref<Node> Root_BetAreaSuper6_;
    Ref<Node> Root_2D_BetArea_;
    Ref<Node> Root_2D_BetAreaSuper6_;
    Ref<Node> winMarks_;
    std::vector<Ref<Seat>> Normal_Seat_;
    std::vector<Ref<Seat>> Super6_Seat_;
    std::vector<Ref<Seat>> Seat_;
};

}  // namespace zelk
