#pragma once

#include <map>
#include <vector>

#include "games/common/view/pot_chips.h"

namespace zelk {

// The seven-card pot: every amount that goes in (an ante, a bet, the whole pot after a sync) drops as stacks of 3D
// chips, and at the end each winner's share flies to his seat as flat chips while its 3D chips leave the pot.
class BetManager_PK : public Chip_PK {
public:
    static constexpr double kBetweenStacks = 0.05;
    static constexpr double kBeforeShadows = 0.3;
    static constexpr float kFlightChipScale = 1.5f;

    // The pot's base, the seat targets by screen seat, and the parent of the flights.
    void bind(Ref<Node> positions, Ref<Node> base, Ref<Node> seats, Ref<Node> flights);
    void Init_PK();
    void Init_UserPosition();
    void DrawChip(int64_t ChipValue);
    Routine EM_DrawChip(int64_t ChipValue);
    Ref<Node> ChipMake(int64_t ChipValue, Vec3 pos);
    static int GetChipType(int64_t Value);
    void MoveChip_2D(int ScreenIndex, int64_t TotalGetChipCnt, int64_t CurGetChipCnt, int64_t TotalChip, int64_t Chip,
                     float duration);
    // Every 3D chip goes back to its pool at once, and every flight once its chips have landed.
    void PushUsingChip_All();
    // The largest chips first; a rest below 10 is not drawn.
    static std::vector<std::pair<int64_t, int64_t>> split(int64_t ChipValue);
    // The chips that an amount drops as.
    virtual std::vector<std::pair<int64_t, int64_t>> chipsOf(int64_t ChipValue) const { return split(ChipValue); }

    Ref<Node> ChipAnimationBase_;
    Ref<Node> UserPositionRoot_;
    Ref<Node> ChipAni2D_Root_;
    std::vector<Ref<Node>> UserPositionList_;
    std::vector<Ref<Node>> ChipAni2D_MoveList_;

private:
    static Routine returnWhenLanded(Ref<Node> flight);
};

}  // namespace zelk
