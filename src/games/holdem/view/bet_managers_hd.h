#pragma once

#include <map>
#include <random>
#include <vector>

#include "games/common/view/pot_chips.h"

namespace zelk {

// A breakdown of an amount into chips: each value, largest first, with how many of it. A rest below 10 is not drawn.
using ChipBreakdown = std::vector<std::pair<int64_t, int64_t>>;
ChipBreakdown breakChips(int64_t ChipValue);

// The round bets of the Hold'em table's nine places as stacks of 3D chips, one stack in front of each screen seat: a
// bet drops in objects of five chips, the highest value first, and a stack shows at most 25 chips. At the end of the
// round each stack flies to the pot as flat chips.
class BetManager_Player_HD : public Chip_PK {
public:
    static constexpr int kPlaces = 9;
    static constexpr int kStackMost = 26;
    static constexpr float kGap = 0.025f;
    static constexpr double kBetweenDrops = 0.05;
    static constexpr double kAfterDrops = 0.3;
    static constexpr float kChipScale = 0.6f;
    static constexpr float kFlightScale = 1.2f;

    void bind(Ref<Node> positions, Ref<Node> base, Ref<Node> flights);
    void Init_HD();
    void DrawChip(int ScreenIndex, int64_t ChipValue);
    // The same at once, without movement, sound or waits.
    void PutChip(int ScreenIndex, int64_t ChipValue);
    Vec3 GetPosition(int ScreenIndex, int cnt);
    Ref<Node> ChipMake(int64_t ChipValue, Vec3 pos);
    void AddChip(int ScreenIndex, Node& obj);
    void Add_DeleteChip(int ScreenIndex, Node& obj);
    void MoveChip_2D(Node& e_obj, int ScreenIndex, int64_t TotalGetChipCnt, int64_t CurGetChipCnt, int64_t TotalChip,
                     int64_t Chip, float duration);
    void PushUsingChip(int ScreenIndex);
    void PushUsingChip_Delete(int ScreenIndex);
    void PushUsingChip_All();

    int stackCount(int ScreenIndex) const;
    int chipsAt(int ScreenIndex) const;

    Ref<Node> ChipAnimationBase_;
    Ref<Node> ChipAni2D_Root_;
    std::map<int, std::vector<Ref<Node>>> Chip_List_;
    std::map<int, std::vector<Ref<Node>>> Delete_Chip_List_;
    std::vector<Ref<Node>> HD_ChipAni2D_MoveList_;

private:
    Routine EM_DrawChip(int ScreenIndex, int64_t ChipValue, bool isEnd);
};

// The pot of the Hold'em table as a heap of up to thirteen stacks, each at most 35 chips high, which grows as the
// rounds are gathered and is shared out to the winners as flat chips.
class BetManager_Pot_HD : public Chip_PK {
public:
    static constexpr int kStackMost = 36;

    void bind(Ref<Node> positions, Ref<Node> base, Ref<Node> flights);
    void Init_HD();
    void DrawChip(int64_t ChipValue);
    void PutChip(int64_t ChipValue);
    Vec3 GetPosition_HD(int cnt);
    Ref<Node> ChipMake(int64_t ChipValue, Vec3 pos);
    void AddChip_HD(Node& obj);
    void Add_DeleteChip(int ScreenIndex, Node& obj, int cnt);
    void MoveChip_2D(Node& e_obj, int64_t TotalGetChipCnt, int64_t CurGetChipCnt, int64_t TotalChip, int64_t Chip,
                     float duration);
    void PushUsingChip_Delete();
    void PushUsingChip_All();
    // Where a winner's flight leaves from.
    Node& firstSpot() const { return *ChipShadowList_.front(); }

    // The stack for a heap of `total` chips: by its band, the random draws taken from `draw(min, max)`, max excluded.
    static int spotOf(int total, const std::vector<int>& counts, const std::function<int(int, int)>& draw);

    Ref<Node> ChipAnimationBase_;
    Ref<Node> ChipAni2D_Root_;
    std::map<int, std::vector<int>> Delete_Cnt_List_;
    std::map<int, std::vector<Ref<Node>>> Delete_Chip_List_;
    std::vector<Ref<Node>> HD_ChipAni2D_MoveList_;

private:
    Routine EM_DrawChip(int64_t ChipValue, bool isEnd);
};

}  // namespace zelk
