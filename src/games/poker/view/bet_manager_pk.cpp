/*
 * Shows the pot as stacks of 3D chips and pays it out as flat chips that fly to the winners.
 * DrawChip splits an amount and starts a routine that drops it stack by stack. MoveChip_2D later
 * starts a winner's flight and moves his part of the stacks from the front of ChipList_ to
 * ChipMoveList_. PushUsingChip_All clears up after the hand. bind has to come first and Init_PK
 * second, because Init_PK fills the list of seats that the flights aim at.
 */
#include "games/poker/view/bet_manager_pk.h"

#include "foundation/const_values.h"
#include "foundation/enums/game_type.h"
#include "foundation/resource_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "games/common/view/chip_flight.h"
#include "widgets/pools/poker_pools.h"

namespace zelk {
namespace {

constexpr int kFaces = Chip_Texture_PK::kFaces;
// The value whose material a new stack wears until its faces are set one by one.
constexpr int64_t kBlank = 10;

Texture materialOf(int64_t value) {
    return ResourceManager::Instance().GetChipMaterial_PK(value);
}

}  // namespace

void BetManager_PK::bind(Ref<Node> positions, Ref<Node> base, Ref<Node> seats, Ref<Node> flights) {
    PositionRoot_ = std::move(positions);
    ChipAnimationBase_ = std::move(base);
    UserPositionRoot_ = std::move(seats);
    ChipAni2D_Root_ = std::move(flights);
    // The pot's chips and their flights are made with the first table that throws them, not at the start, so that the
    // other tables do not hold them.
    InstanceManager_3D_Chip_PK::GetInst()->Make();
    InstanceManager_2D_HD::GetInst()->Make();
}

void BetManager_PK::Init_PK() {
    Init();
    Init_UserPosition();
}

void BetManager_PK::Init_UserPosition() {
    // The list is rebuilt on each call, so a second Init_PK does not double the seats. The order
    // of the children is the screen seat: ScreenIndex 2 flies to the third child.
    UserPositionList_.clear();
    for (const Ref<Node>& seat : UserPositionRoot_->childRefs()) {
        seat->setActive(false);
        UserPositionList_.push_back(seat);
    }
}

std::vector<std::pair<int64_t, int64_t>> BetManager_PK::split(int64_t ChipValue) {
    return greedySplit(ChipValue, ConstValues::ChipValues_);
}

int BetManager_PK::GetChipType(int64_t Value) {
    const auto& values = ConstValues::ChipValues_;
    // Returns the index of the chip with exactly this value, or -1 when no chip has it.
    for (int index = static_cast<int>(values.size()) - 1; index >= 0; --index) {
        if (values[index] == Value) return index;
    }
    return -1;
}

Ref<Node> BetManager_PK::ChipMake(int64_t ChipValue, Vec3 pos) {
    const Texture material = materialOf(ChipValue);
    // The material is looked up before a chip is popped, so a value without one takes nothing out
    // of the pool.
    if (!material) return {};
    Node& chip = InstanceManager_3D_Chip_PK::GetInst()->PopChip_PK();
    chip.getInChildren<ChipBase_PK>()->ChangeMaterial(material);
    chip.setPosition(pos);
    chip.setParent(*ChipAnimationBase_);
    return chip;
}

void BetManager_PK::DrawChip(int64_t ChipValue) {
    if (ChipValue > 0) startRoutine(EM_DrawChip(ChipValue));
}

// Stacks of five, filled face by face from the largest chip down; the last stack holds what is left.
Routine BetManager_PK::EM_DrawChip(int64_t ChipValue) {
    // The counts are held in the routine's own frame, since the loop goes on across the waits
    // below.
    const auto counts = chipsOf(ChipValue);
    int face = 0;
    Ref<ChipBase_PK> stack;
    for (const auto& [value, count] : counts) {
        const Texture material = materialOf(value);
        if (!material) continue;
        for (int64_t chip = 0; chip < count; ++chip) {
            // A new stack starts at the hide position and is sent to the pot only when it is full
            // or the last one. The face index carries over from one value to the next, so a stack
            // can mix values: 3 chips of one value and 4 of the next give one full stack of 5 and
            // a rest of 2.
            if (face == 0) {
                const Ref<Node> made = ChipMake(kBlank, ConstValues::CARD_HIDE_POS_);
                if (!made) co_return;
                stack = made->getInChildren<ChipBase_PK>();
                AddChip(*made);
            }
            stack->ChangeMaterial(face, material);
            face = (face + 1) % kFaces;
            if (face != 0) continue;
            const Vec3 point = GetPosition(kFaces);
            stack->PlayAni(point, kFaces - 1, GetPositionCount(), false);
            co_await seconds(kBetweenStacks);
        }
    }
    // With a rest of 2 chips, face is 2 and the last filled index is 1. If the last stack was just
    // filled, face is back at 0 and nothing remains to drop.
    if (face >= 1 && stack) {
        const Vec3 point = GetPosition(face);
        stack->PlayAni(point, face - 1, GetPositionCount(), false);
        co_await seconds(kBetweenStacks);
    }
    co_await seconds(kBeforeShadows);
    SetChipShadow();
    co_await nextFrame();
}

void BetManager_PK::MoveChip_2D(int ScreenIndex, int64_t TotalGetChipCnt, int64_t CurGetChipCnt, int64_t TotalChip,
                                int64_t Chip, float duration) {
    if (TotalChip < 1) return;
    if (ScreenIndex >= 0 && ScreenIndex < std::ssize(UserPositionList_)) {
        Node& flight = InstanceManager_2D_HD::GetInst()->PopChipAni2D_HD();
        flight.setParent(*ChipAni2D_Root_);
        ChipAni2D_HD& chips = *flight.get<ChipAni2D_HD>();
        chips.Create(*ChipAnimationBase_, *UserPositionList_[ScreenIndex], Chip, duration);
        for (const Ref<Chip2D_HD>& sprite : chips.Chip2D_HD_) sprite->node().setScale(kFlightChipScale);
        ChipAni2D_MoveList_.emplace_back(flight);
    }
    // The share is worked out from the size ChipList_ has now, after earlier winners took their
    // stacks. The loop below takes front() without looking at the size again, so it counts on a
    // share no larger than the list.
    const int share = shareOf(static_cast<int>(ChipList_.size()), TotalGetChipCnt, CurGetChipCnt, TotalChip, Chip);
    if (share >= 0 && ScreenIndex >= 0 && ScreenIndex < kSeats) {
        for (int moved = 0; moved < share; ++moved) {
            const Ref<Node> chip = ChipList_.front();
            ChipList_.erase(ChipList_.begin());
            // An empty reference leaves the list and still counts towards the share.
            if (!chip) continue;
            ChipMoveList_.at(ScreenIndex).push_back(chip);
            chip->setActive(false);
        }
    }
    ChipShadowClear();
    playSound(SOUND_NUMBER::CHIP_MOVE);
}

// The hand ends while the last payout may still be on its way; its flight goes back once it has landed, rather than
// vanish in mid-air.
void BetManager_PK::PushUsingChip_All() {
    PushUsingChip();
    InstanceManager_2D_HD& flights = *InstanceManager_2D_HD::GetInst();
    for (const Ref<Node>& flight : ChipAni2D_MoveList_) {
        if (!flight) continue;
        if (flight->get<ChipAni2D_HD>()->isFlying()) {
            startRoutine(returnWhenLanded(flight));
        } else {
            flights.PushChipAni2D_HD(flight);
        }
    }
    // The list can be emptied at once, because each waiting routine holds its own reference to its
    // flight.
    ChipAni2D_MoveList_.clear();
}

Routine BetManager_PK::returnWhenLanded(Ref<Node> flight) {
    // A flight that has gone away ends the wait as well, hence the second test before it is pushed
    // back.
    co_await engine::until([flight] { return !flight || !flight->get<ChipAni2D_HD>()->isFlying(); });
    if (flight) InstanceManager_2D_HD::GetInst()->PushChipAni2D_HD(flight);
}

}  // namespace zelk
