/*
 * Builds the pot out of pooled 3D chips, drops them with a varied look and sound, and slides them
 * to the winners. A running chip total decides where the next stack lands; the positions, their
 * counts and their shadows are parallel lists that share one index. Chips wait in the pot list
 * until a win moves them to a seat's list. Both lists are emptied into the pool when the round's
 * chips are given back, which also restarts the total.
 */
#include "games/common/view/pot_chips.h"

#include <fmt/format.h>

#include "engine/anim/tween.h"
#include "engine/core/random.h"
#include "foundation/const_values.h"
#include "foundation/sounds/sound_manager.h"
#include "games/common/view/chip_flight.h"
#include "ui/layout.h"
#include "widgets/pools/poker_pools.h"
#include "widgets/pools/pool_recipes.h"

namespace zelk {
namespace {

const engine::Quat kUnturned{1, 0, 0, 0};
constexpr float kDropSpread = 0.07f;
constexpr float kDropLow = -0.03f;
constexpr int kFullTurn = 360;
constexpr double kBeforeSound = 0.3;
constexpr float kSlideSeconds = 0.3f;

}  // namespace

void Chip_Texture_PK::awake() {
    for (int face = 0; face < kFaces; ++face) {
        // A missing face is skipped without leaving a gap, so indices count the faces found:
        // without Chip_1, Chip_2 takes index 1.
        if (const Ref<Node> chip = node().find(fmt::format("Chip_{}", face)))
            Chip_Modelling_.push_back(chip->getInChildren<Mesh>());
    }
}

void Chip_Texture_PK::Init() {
    for (const Ref<Mesh>& face : Chip_Modelling_) face->setColor(Color::white());
}

void Chip_Texture_PK::ChangeMaterial(const Texture& pMaterial) {
    for (int face = 0; face < GetLength(); ++face) ChangeMaterial(face, pMaterial);
}

void Chip_Texture_PK::ChangeMaterial(int ChipIndex, const Texture& pMaterial) {
    // An empty texture is ignored, so a failed lookup leaves the face with the picture it had.
    if (ChipIndex < 0 || ChipIndex >= GetLength() || !pMaterial) return;
    Mesh& face = *Chip_Modelling_[ChipIndex];
    face.front = pMaterial;
    face.back = pMaterial;
}

Texture Chip_Texture_PK::materialOf(int ChipIndex) const {
    return ChipIndex >= 0 && ChipIndex < GetLength() ? Chip_Modelling_[ChipIndex]->front : Texture();
}

// Besides returning the tile's upper left corner, this refreshes _size, which showTile reads right
// after. Rows count down from the top, where the coordinate is 1: with four rows, row 1 gives
// 0.75.
Vec2 Chip_Texture_PK::Offset(int iX, int iY) {
    _size = {1.0f / static_cast<float>(_uvTieX), 1.0f / static_cast<float>(_uvTieY)};
    return {_size.x * static_cast<float>(iX), 1 - _size.y * static_cast<float>(iY)};
}

void Chip_Texture_PK::SetTextureOffset(int type) {
    for (int face = 0; face < GetLength(); ++face) showTile(face, type);
}

void Chip_Texture_PK::SetTextureOffset(int ChipIndex, int type) {
    if (ChipIndex >= 0 && ChipIndex < GetLength()) showTile(ChipIndex, type);
}

// The face shows one tile of its picture: its coordinates scaled to the tile and moved to it.
void Chip_Texture_PK::showTile(int ChipIndex, int type) {
    const Vec2 offset = Offset(type % _uvTieX, type / _uvTieY);
    Mesh& face = *Chip_Modelling_[ChipIndex];
    // A fresh disc is made each time because the scaling below multiplies the coordinates; reusing
    // the old ones would shrink the tile again on each call.
    engine::Geometry geometry = engine::Geometry::disc(Vec3(0.5f, 0.5f, 0.05f), engine::Plane::Floor);
    // The offset is the tile's top, so one tile height is taken off to reach its bottom. With four
    // rows, row 1 has its top at 0.75, and coordinates from 0 to 1 land between 0.5 and 0.75.
    for (auto& vertex : geometry.vertices) vertex.uv = vertex.uv * _size + Vec2(offset.x, offset.y - _size.y);
    face.setGeometry(std::move(geometry));
}

void Chip_Texture_PK::SetColor(Color color) {
    for (int face = 0; face < GetLength(); ++face) SetColor(face, color);
}

void Chip_Texture_PK::SetColor(int ChipIndex, Color color) {
    if (ChipIndex < 0 || ChipIndex >= GetLength()) return;
    // A colour tween still running on the face would write over the new colour, so it is stopped
    // first.
    engine::stopTweens(Chip_Modelling_[ChipIndex]->node());
    Chip_Modelling_[ChipIndex]->setColor(color);
}

void ChipBase_PK::awake() {
    const auto view = ui::Layout::load(node(), "poker/chip");
    Animator_ = view.find<engine::Animator>("Chip_Ani");
    Chip_ = view.node("Faces_").add<Chip_Texture_PK>();
}

// Resets a chip for the pool: white faces, animator at rest, no offset or turn. The faces end up
// hidden, and PlayAni shows them again.
void ChipBase_PK::Init() {
    Node& faces = Chip_->node();
    faces.setActive(true);
    Chip_->Init();
    Ani_Init();
    MoveRootPos(Vec3(0));
    faces.setActive(false);
}

void ChipBase_PK::Ani_Init() {
    // The node is made active just for the reset, and its earlier state is put back at the end, so
    // resetting a hidden chip does not reveal it.
    const bool shown = node().activeSelf();
    node().setActive(true);
    Animator_->setEnabled(true);
    Animator_->setSpeed(1);
    Animator_->play(ani_name.back(), 1);
    Animator_->setEnabled(false);
    node().setActive(shown);
}

void ChipBase_PK::MoveRootPos(Vec3 pos) {
    // The animator is left off after the move, so a caller that wants motion must enable it again,
    // as PlayAni does.
    Animator_->setEnabled(false);
    node().setPosition(pos);
    node().setRotation(kUnturned);
    Animator_->node().setRotation(kUnturned);
}

// Places a chip with a small random shift and turn, then plays the drop for its count. With isEnd
// the state is played at 1 instead of 0 and no sound is started, which suits chips that should
// already be lying there.
void ChipBase_PK::PlayAni(float y_gap, Vec3 RootPos, int ChipCnt, int PosCnt, bool isEnd) {
    auto& random = gameRandom();
    const int turn = random.range(0, kFullTurn);
    const float first = random.range(kDropLow, kDropLow + kDropSpread);
    const float second = random.range(kDropLow, kDropLow + kDropSpread);
    // The height comes from the difference of the two counts, not from RootPos.y: a PosCnt of 5
    // and a ChipCnt of 2 lift the chip three gaps. The shifts run from -0.03 to about 0.04.
    MoveRootPos({RootPos.x + first, static_cast<float>(std::abs(PosCnt - ChipCnt)) * y_gap, RootPos.z + second});
    node().setRotation(engine::fromEuler({0, static_cast<float>(turn), 0}));
    Chip_->node().setActive(true);
    Animator_->setEnabled(true);
    Animator_->setSpeed(1);
    // Clamping keeps the lookup in range for any count. The sound number is the index plus one, so
    // a ChipCnt of 0 plays a single chip's sound.
    const int index = std::clamp(ChipCnt, 0, static_cast<int>(ani_name.size()) - 1);
    std::string state(ani_name.at(index));
    if (index >= 2 && random.range(0, 2) == 1) state += "_02";
    if (isEnd) return Animator_->play(state, 1);
    Animator_->play(state, 0);
    startRoutine(EM_PlaySound(index + 1));
}

void ChipBase_PK::PlaySound(int cnt) {
    constexpr int kSingles = 4;
    switch (cnt) {
        case 1: return playSound(SOUND_NUMBER::CHIP_1 + gameRandom().range(0, kSingles));
        case 2: return playSound(SOUND_NUMBER::PK_CHIP_2);
        case 3: return playSound(SOUND_NUMBER::PK_CHIP_3);
        case 4: return playSound(SOUND_NUMBER::PK_CHIP_4);
        case 5: return playSound(SOUND_NUMBER::PK_CHIP_5);
        default: return;
    }
}

Routine ChipBase_PK::EM_PlaySound(int cnt) {
    co_await seconds(kBeforeSound);
    PlaySound(cnt);
}

void ChipBase_PK::SetColor(Color color) {
    Chip_->SetColor(color);
}

// The lists are emptied before InitPosition because that method appends to the counts and shadows
// without clearing them; otherwise they would grow out of step with the positions. An index_old_
// of -1 matches no position, so the first pick is not taken for a repeat.
void Chip_PK::Init() {
    ChipShadowList_.clear();
    PositionCountList_.clear();
    PositionList_.clear();
    ChipList_.clear();
    InitPosition();
    index_ = 0;
    index_old_ = -1;
    for (auto& list : ChipMoveList_) list = {};
}

void Chip_PK::InitPosition() {
    PositionList_.clear();
    if (!PositionRoot_) return;
    for (const Ref<Node>& child : PositionRoot_->childRefs()) {
        // A null child is skipped in all three lists alike, which keeps their indices matched. The
        // child itself serves as the shadow of its position.
        if (!child) continue;
        PositionList_.push_back({child->position().x, 0, child->position().z});
        PositionCountList_.push_back(0);
        ChipShadowList_.push_back(child);
    }
    ChipShadowClear();
}

int Chip_PK::balancingPick(int r) const {
    constexpr int kFirst = 1;
    constexpr int kSecond = 6;
    constexpr int kThird = 7;
    // r decides which of positions 1, 6 and 7 is tried first: 1 for r 1, 6 for r 2, 7 for r 3.
    // That one is taken when neither of the others has a lower count; a position beyond the list
    // counts as 0.
    const int x = r == 1 ? kFirst : r == 2 ? kSecond : kThird;
    const int y = r == 1 ? kSecond : kFirst;
    const int z = r == 3 ? kSecond : kThird;
    const auto count = [this](int position) {
        return position < std::ssize(PositionCountList_) ? PositionCountList_[position] : 0;
    };
    if (count(x) <= count(y) && count(x) <= count(z)) return x;
    if (count(x) <= count(y)) return z;
    return count(z) < count(x) ? x : y;
}

int Chip_PK::pick(int total) {
    struct Band {
        int upTo;
        int low;
        int high;
    };
    // Where the stacks go as the pot grows: first round the middle, later anywhere.
    static constexpr Band kBands[] = {{10, 0, 0},    {18, 1, 1},   {26, 2, 2},  {34, 3, 3},    {42, 4, 4},  {50, 5, 5},
                                      {58, 0, 0},    {62, 4, 4},   {66, 5, 5},  {70, 6, 7},    {74, 8, 8},  {82, 2, 2},
                                      {90, 0, 0},    {102, 9, 10}, {114, 2, 3}, {130, -1, -1}, {135, 3, 3}, {140, 8, 8},
                                      {145, 10, 10}, {150, 9, 9},  {155, 6, 6}, {160, 7, 7},   {165, 3, 3}, {170, 4, 4},
                                      {180, 6, 10},  {200, 11, 18}};
    // The first band that reaches the total wins, so the limits must stay in rising order. A total
    // of 12 passes the band to 10 and gets position 1; 120 falls in the band to 130, whose -1
    // hands the choice to balancingPick.
    for (const Band& band : kBands) {
        if (total > band.upTo) continue;
        if (band.low < 0) return balancingPick(randomBetween(1, 3));
        return band.low == band.high ? band.low : randomBetween(band.low, band.high);
    }
    return randomBetween(5, 18);
}

Vec3 Chip_PK::GetPosition(int cnt) {
    TotalChipCount_ += cnt;
    int position = pick(TotalChipCount_);
    // Two stacks running do not share a place while there are at least two positions. Totals of 4,
    // 8 and 10 each pick 0, but after a reset by Init the second stack moves on to 1 and the third
    // is back at 0. The remainder wraps the last position to the first, and the empty check avoids
    // dividing by zero.
    if (position == index_old_ && !PositionList_.empty()) position = (position + 1) % std::ssize(PositionList_);
    index_old_ = position;
    AddPositionCount(position, cnt);
    // A pick beyond the positions lands at the origin, and its chips are not counted for any
    // position.
    return position < std::ssize(PositionList_) ? PositionList_[position] : Vec3(0);
}

void Chip_PK::AddPositionCount(int index, int cnt) {
    if (index < 0 || index >= std::ssize(PositionCountList_)) return;
    // Remembers the position for GetPositionCount. An invalid index leaves the earlier one in
    // place, and Set_PositionCount does not change it.
    index_ = index;
    PositionCountList_[index] += cnt;
}

void Chip_PK::Set_PositionCount(int index, int cnt) {
    if (index >= 0 && index < std::ssize(PositionCountList_)) PositionCountList_[index] = cnt;
}

int Chip_PK::GetPositionCount() const {
    if (PositionCountList_.empty()) return 0;
    return index_ < std::ssize(PositionCountList_) ? PositionCountList_[index_] : PositionCountList_.front();
}

void Chip_PK::PositionCountClear() {
    std::ranges::fill(PositionCountList_, 0);
}

void Chip_PK::SetChipShadow() {
    for (size_t position = 0; position < ChipShadowList_.size(); ++position) {
        if (ChipShadowList_[position]) ChipShadowList_[position]->setActive(PositionCountList_[position] > 0);
    }
}

void Chip_PK::SetChipShadow(int ScreenIndex) {
    if (ScreenIndex < 0 || ScreenIndex >= std::ssize(ChipShadowList_) || !ChipShadowList_[ScreenIndex]) return;
    // This form can only switch a shadow on; hiding one takes ChipShadowClear or the form without
    // an index.
    if (PositionCountList_[ScreenIndex] > 0) ChipShadowList_[ScreenIndex]->setActive(true);
}

void Chip_PK::ChipShadowClear() {
    for (const Ref<Node>& shadow : ChipShadowList_) {
        if (shadow) shadow->setActive(false);
    }
}

void Chip_PK::ChipShadowClear(int index) {
    if (index >= 0 && index < std::ssize(ChipShadowList_) && ChipShadowList_[index])
        ChipShadowList_[index]->setActive(false);
}

void Chip_PK::AddChip(Node& obj) {
    obj.setScale(kPotChipScale);
    ChipList_.emplace_back(obj);
}

// Gives back both the chips still in the pot and those already slid to seats, each reset first.
// index_old_ is kept, so unless Init follows, the next pot's first stack also avoids the place
// used last.
void Chip_PK::PushUsingChip() {
    TotalChipCount_ = 0;
    PositionCountClear();
    ChipShadowClear();
    InstanceManager_3D_Chip_PK& pool = *InstanceManager_3D_Chip_PK::GetInst();
    const auto giveBack = [&pool](std::vector<Ref<Node>>& chips) {
        for (const Ref<Node>& chip : chips) {
            if (!chip) continue;
            chip->setActive(true);
            if (const Ref<ChipBase_PK> base = chip->get<ChipBase_PK>()) base->Init();
            pool.PushChip_PK(chip);
        }
        chips.clear();
    };
    for (auto& list : ChipMoveList_) giveBack(list);
    giveBack(ChipList_);
    pool.Push_All_Chip_PK();
}

// Returns how many of the chips left in the pot go to one winner. For 40 chips, a Chip of 2500 out
// of a TotalChip of 10000 gives 10. Fractions are cut off, so once CurGetChipCnt reaches
// TotalGetChipCnt the winner takes all that is left and no chip stays behind. A share above the
// pot gives -1, even for that last winner. TotalChip must not be 0; MoveChip sees to that.
int Chip_PK::shareOf(int potChips, int64_t TotalGetChipCnt, int64_t CurGetChipCnt, int64_t TotalChip, int64_t Chip) {
    constexpr float kPercent = 100;
    int share = potChips;
    if (Chip != TotalChip) {
        const float part = static_cast<float>(Chip) * kPercent / static_cast<float>(TotalChip) *
                           static_cast<float>(potChips) / kPercent;
        share = static_cast<int>(part);
    }
    if (share > potChips) return -1;
    return CurGetChipCnt >= TotalGetChipCnt ? potChips : share;
}

void Chip_PK::MoveChip(int ScreenIndex, int64_t TotalGetChipCnt, int64_t CurGetChipCnt, int64_t TotalChip,
                       int64_t Chip) {
    if (TotalChip < 1) return;
    const int share = shareOf(static_cast<int>(ChipList_.size()), TotalGetChipCnt, CurGetChipCnt, TotalChip, Chip);
    if (share >= 0 && ScreenIndex >= 0 && ScreenIndex < kSeats) {
        const Vec3 to = PK_GETCHIP_ROOT_.at(ScreenIndex);
        // The share is at most the size of the list, so front() has a chip on each turn. Empty
        // references are dropped but still count towards the share.
        for (int moved = 0; moved < share; ++moved) {
            const Ref<Node> chip = ChipList_.front();
            ChipList_.erase(ChipList_.begin());
            if (!chip) continue;
            // The chip keeps its own height, so a stack slides without collapsing.
            engine::tweenPosition(*chip, {to.x, chip->position().y, to.z}, kSlideSeconds);
            ChipMoveList_.at(ScreenIndex).push_back(chip);
        }
        playSound(SOUND_NUMBER::CHIP_MOVE);
    }
    // Shadows go for all positions, even when the share was refused and the chips stay where they
    // are.
    ChipShadowClear();
}

void addPokerChipRecipes() {
    PoolRecipes& recipes = PoolRecipes::Instance();
    recipes.add<ChipBase_PK>(Pooled::Chip_PK);
    recipes.add<ChipAni2D_HD>(Pooled::ChipAni2D_HD);
}

}  // namespace zelk
