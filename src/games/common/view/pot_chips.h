#pragma once

#include <array>
#include <random>
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/node.h"
#include "engine/gfx/mesh.h"

namespace zelk {

// The five faces of a pooled 3D chip, one for each chip of its stack, and what they wear: the picture of a chip's value
// (its material), a tile of a picture of 4 x 4 tiles, and a colour.
class Chip_Texture_PK : public Component {
public:
    static constexpr int kFaces = 5;

    void Init();
    void ChangeMaterial(const Texture& pMaterial);
    void ChangeMaterial(int ChipIndex, const Texture& pMaterial);
    void ChangeTexture(const Texture& pTex) { ChangeMaterial(pTex); }
    void ChangeTexture(int ChipIndex, const Texture& pTex) { ChangeMaterial(ChipIndex, pTex); }
    void SetTextureOffset(int type);
    void SetTextureOffset(int ChipIndex, int type);
    void SetColor(Color color);
    void SetColor(int ChipIndex, Color color);
    int GetLength() const { return static_cast<int>(Chip_Modelling_.size()); }
    // The tile's place in the picture, after its size has been taken.
    Vec2 Offset(int iX, int iY);
    Texture materialOf(int ChipIndex) const;

    int _uvTieX = 4;
    int _uvTieY = 4;
    Vec2 _size{1, 1};

private:
    void awake() override;
    void showTile(int ChipIndex, int type);

    std::vector<Ref<Mesh>> Chip_Modelling_;
};

// One pooled 3D chip of the poker-family pots: a stack of one to five chips that drops onto the felt.
class ChipBase_PK : public Component {
public:
    static constexpr std::array<std::string_view, 5> ani_name{"Chip_ani_One", "Chip_ani_Two", "Chip_ani_Three",
                                                              "Chip_ani_Four", "Chip_ani_Five"};
    // Each chip of a stack is this high on the felt.
    static constexpr float kChipHeight = 0.035f;

    void Init();
    void Ani_Init();
    void MoveRootPos(Vec3 pos);
    // A stack of ChipCnt + 1 chips onto a position that then holds PosCnt chips.
    void PlayAni(Vec3 RootPos, int ChipCnt, int PosCnt, bool isEnd) {
        PlayAni(kChipHeight, RootPos, ChipCnt, PosCnt, isEnd);
    }
    void PlayAni(float y_gap, Vec3 RootPos, int ChipCnt, int PosCnt, bool isEnd);
    static void PlaySound(int cnt);
    Routine EM_PlaySound(int cnt);
    void ChangeMaterial(const Texture& pMaterial) { Chip_->ChangeMaterial(pMaterial); }
    void ChangeMaterial(int ChipIndex, const Texture& pMaterial) { Chip_->ChangeMaterial(ChipIndex, pMaterial); }
    void ChangeTexture(const Texture& pTex) { Chip_->ChangeTexture(pTex); }
    void ChangeTexture(int ChipIndex, const Texture& pTex) { Chip_->ChangeTexture(ChipIndex, pTex); }
    void SetTextureOffset(int type) { Chip_->SetTextureOffset(type); }
    void SetTextureOffset(int ChipIndex, int type) { Chip_->SetTextureOffset(ChipIndex, type); }
    void SetColor(Color color);

    Chip_Texture_PK& faces() const { return *Chip_; }
    engine::Animator& animator() const { return *Animator_; }

private:
    void awake() override;

    Ref<Chip_Texture_PK> Chip_;
    Ref<engine::Animator> Animator_;
};

// The pot of a poker-family table as a heap of 3D chip stacks: its fixed positions, how many chips each holds, a
// shadow under each that holds any, the chips in the pot, and the chips handed to each screen seat. The bet managers
// of the tables build on it.
class Chip_PK : public Component {
public:
    static constexpr int kSeats = 5;
    static constexpr float kPotChipScale = 0.7f;
    static constexpr std::array<Vec3, kSeats> PK_GETCHIP_ROOT_{Vec3{-2.05f, 0, -1.05f}, Vec3{-2.05f, 0, 0.48f},
                                                               Vec3{0.35f, 0, 2.13f}, Vec3{2.93f, 0, 0.48f},
                                                               Vec3{2.93f, 0, -1.05f}};

    void Init();
    void InitPosition();
    Vec3 GetPosition(int cnt);
    void AddPositionCount(int index, int cnt);
    void Set_PositionCount(int index, int cnt);
    int GetPositionCount() const;
    void PositionCountClear();
    void SetChipShadow();
    void SetChipShadow(int ScreenIndex);
    void ChipShadowClear();
    void ChipShadowClear(int index);
    void AddChip(Node& obj);
    void PushUsingChip();
    void MoveChip(int ScreenIndex, int64_t TotalGetChipCnt, int64_t CurGetChipCnt, int64_t TotalChip, int64_t Chip);

    // A winner's share of the pot's chips: all that are left for the last winner.
    static int shareOf(int potChips, int64_t TotalGetChipCnt, int64_t CurGetChipCnt, int64_t TotalChip, int64_t Chip);
    // The balancing pick among positions 1, 6 and 7, the draw r being 1, 2 or 3.
    int balancingPick(int r) const;

    Ref<Node> PositionRoot_;
    std::vector<int> PositionCountList_;
    std::vector<Ref<Node>> ChipShadowList_;
    std::vector<Vec3> PositionList_;
    std::vector<Ref<Node>> ChipList_;
    int TotalChipCount_ = 0;
    std::mt19937 Random_;
    int index_ = 0;
    int index_old_ = -1;
    std::array<std::vector<Ref<Node>>, kSeats> ChipMoveList_{};

private:
    int pick(int total);
    int randomBetween(int low, int high) { return std::uniform_int_distribution(low, high)(Random_); }
};

// Tells the pools how a 3D pot chip and a 2D chip flight are made.
void addPokerChipRecipes();

}  // namespace zelk
