/*
 * Shows the bets at the seats and the pot's heap as pooled 3D chip objects, and sends them to a
 * target as flat chips. Both managers work alike: DrawChip or PutChip starts EM_DrawChip,
 * dressChips makes the objects, and each object gets a place and a height; those that reach
 * kStackMost are removed at the end. MoveChip_2D hides objects and starts a flight, and the
 * PushUsingChip family clears up through the pools. bind has to come first, since chips and
 * flights are parented to the nodes it sets.
 */
#include "games/holdem/view/bet_managers_hd.h"

#include "foundation/const_values.h"
#include "foundation/resource_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "games/common/view/chip_flight.h"
#include "widgets/pools/poker_pools.h"

namespace zelk {
namespace {

constexpr int kFaces = Chip_Texture_PK::kFaces;
// Every chip object is made with the smallest chip's picture and then dressed face by face.
constexpr int64_t kBlank = 10;
// Seconds that surplus objects stay visible after the last drop, before they are removed.
constexpr double kAfterRemoval = 0.3;

Texture materialOf(int64_t value) {
    return ResourceManager::Instance().GetChipMaterial_PK(value);
}

// The object must have a ChipBase_PK on or below it, as the result is dereferenced without a test.
ChipBase_PK& chipOf(const Ref<Node>& object) {
    return *object->getInChildren<ChipBase_PK>();
}

// Shown, reset, hidden and given back.
void giveBack(const Ref<Node>& chip) {
    // Lists can hold empty references, so these are passed over here and callers needn't test.
    if (!chip) return;
    chip->setActive(true);
    if (const Ref<ChipBase_PK> base = chip->getInChildren<ChipBase_PK>()) base->Init();
    chip->setActive(false);
    InstanceManager_3D_Chip_PK::GetInst()->PushChip_PK(chip);
}

void giveBackFlight(const Ref<Node>& flight) {
    if (!flight) return;
    flight->setActive(true);
    if (const Ref<ChipAni2D_HD> chips = flight->get<ChipAni2D_HD>()) chips->Init();
    flight->setActive(false);
    InstanceManager_2D_HD::GetInst()->PushChipAni2D_HD(flight);
}

// A flight of flat chips from a 3D object to a target, over the interface.
Ref<Node> fly(Node& root, Node& from, Node& to, int64_t Chip, float duration, float scale) {
    Node& flight = InstanceManager_2D_HD::GetInst()->PopChipAni2D_HD();
    flight.setParent(root);
    ChipAni2D_HD& chips = *flight.get<ChipAni2D_HD>();
    chips.Create(from, to, Chip, duration);
    for (const Ref<Chip2D_HD>& sprite : chips.Chip2D_HD_) sprite->node().setScale(scale);
    return flight;
}

// A pooled chip object with the picture of that value, at pos below the base; none without a picture.
Ref<Node> makeChip(Node& base, int64_t ChipValue, Vec3 pos) {
    // Looked up before the pool is asked, so a value without a picture takes no object out of it.
    const Texture material = materialOf(ChipValue);
    if (!material) return {};
    Node& chip = InstanceManager_3D_Chip_PK::GetInst()->PopChip_PK();
    chip.getInChildren<ChipBase_PK>()->ChangeMaterial(material);
    chip.setParent(base);
    chip.setPosition(pos);
    return chip;
}

// The objects of an amount, five chips to each and the highest values first, with the chips each holds; a value
// without a picture is left out.
std::vector<std::pair<Ref<Node>, int>> dressChips(int64_t ChipValue, const std::function<Ref<Node>()>& make) {
    // Not even the pot's whole heap shows this many; an amount from a forged record must not make millions.
    constexpr size_t kMostObjects = 1'000;
    // Values share objects: three chips of one value and four of the next give a first object with
    // 3 + 2 faces and a second with 2. The second number of a pair is how many faces are filled,
    // from 1 to 5.
    std::vector<std::pair<Ref<Node>, int>> objects;
    for (const auto& [value, count] : breakChips(ChipValue)) {
        const Texture material = materialOf(value);
        if (!material) continue;
        for (int64_t chip = 0; chip < count; ++chip) {
            // The limit is tested only when the last object is full, so the thousandth still gets
            // its five chips: 5,000 chips at most.
            if (objects.size() == kMostObjects && objects.back().second == kFaces) return objects;
            // An object is made only when a chip needs it, so none is left without a dressed face.
            if (objects.empty() || objects.back().second == kFaces) {
                const Ref<Node> made = make();
                // If no object can be made, the ones already dressed are still returned and shown.
                if (!made) return objects;
                objects.emplace_back(made, 0);
            }
            // Taken after emplace_back, which may move the elements and would leave an earlier
            // reference dangling.
            auto& [object, filled] = objects.back();
            // The count before the increment is the index of the face to dress, 0 to 4.
            chipOf(object).ChangeMaterial(filled++, material);
        }
    }
    return objects;
}

}  // namespace

ChipBreakdown breakChips(int64_t ChipValue) {
    return greedySplit(ChipValue, ConstValues::ChipValues_);
}

void BetManager_Player_HD::bind(Ref<Node> positions, Ref<Node> base, Ref<Node> flights) {
    PositionRoot_ = std::move(positions);
    ChipAnimationBase_ = std::move(base);
    ChipAni2D_Root_ = std::move(flights);
}

void BetManager_Player_HD::Init_HD() {
    // Clearing only drops the references held here; it is giveBack that resets a single object and
    // returns it to its pool.
    Delete_Chip_List_.clear();
    Chip_List_.clear();
    HD_ChipAni2D_MoveList_.clear();
    Init();
}

// Plays the bet chip by chip, with pauses. An amount of zero or less starts nothing.
void BetManager_Player_HD::DrawChip(int ScreenIndex, int64_t ChipValue) {
    if (ChipValue > 0) startRoutine(EM_DrawChip(ScreenIndex, ChipValue, false));
}

// Puts the same objects down through the same routine, but without the timed pauses.
void BetManager_Player_HD::PutChip(int ScreenIndex, int64_t ChipValue) {
    if (ChipValue > 0) startRoutine(EM_DrawChip(ScreenIndex, ChipValue, true));
}

Vec3 BetManager_Player_HD::GetPosition(int ScreenIndex, int cnt) {
    // The chips are counted before the position is read, as EM_DrawChip asks GetPositionCount for
    // the height straight afterwards. An index outside the list yields the origin.
    AddPositionCount(ScreenIndex, cnt);
    return ScreenIndex >= 0 && ScreenIndex < std::ssize(PositionList_) ? PositionList_[ScreenIndex] : Vec3(0);
}

Ref<Node> BetManager_Player_HD::ChipMake(int64_t ChipValue, Vec3 pos) {
    return makeChip(*ChipAnimationBase_, ChipValue, pos);
}

void BetManager_Player_HD::AddChip(int ScreenIndex, Node& obj) {
    obj.setScale(kChipScale);
    Chip_List_[ScreenIndex].emplace_back(obj);
}

void BetManager_Player_HD::Add_DeleteChip(int ScreenIndex, Node& obj) {
    Delete_Chip_List_[ScreenIndex].emplace_back(obj);
}

// Each sequence breaks its own amount, so that bets in flight at once never share a breakdown.
Routine BetManager_Player_HD::EM_DrawChip(int ScreenIndex, int64_t ChipValue, bool isEnd) {
    // Tested before anything is made, because AddChip would otherwise create a stack for a place
    // that doesn't exist.
    if (ScreenIndex < 0 || ScreenIndex >= kPlaces) co_return;
    // All objects are made and entered in the seat's stack before the first drop, out of sight at
    // CARD_HIDE_POS_. A clean-up that comes during the pauses therefore finds those still waiting
    // as well.
    const auto objects = dressChips(ChipValue, [this, ScreenIndex] {
        const Ref<Node> made = ChipMake(kBlank, ConstValues::CARD_HIDE_POS_);
        if (made) AddChip(ScreenIndex, *made);
        return made;
    });
    for (const auto& [object, chips] : objects) {
        if (!object) continue;
        const Vec3 at = GetPosition(ScreenIndex, chips);
        int height = GetPositionCount();
        // An object that reaches the limit is still played, but at the limit's height, and queued
        // for removal. The stack thus seems to take the chips without growing.
        if (height >= kStackMost) {
            Add_DeleteChip(ScreenIndex, *object);
            height = kStackMost;
        }
        // The third argument is the index of the topmost filled face: 4 for a full object, 0 for a
        // single chip.
        chipOf(object).PlayAni(kGap, at, chips - 1, height, isEnd);
        if (!isEnd) co_await seconds(kBetweenDrops);
    }
    if (!isEnd) co_await seconds(kAfterDrops);
    // Set after the drops, once each object has been given its place.
    SetChipShadow(ScreenIndex);
    if (Delete_Chip_List_.contains(ScreenIndex)) {
        if (!isEnd) co_await seconds(kAfterRemoval);
        PushUsingChip_Delete(ScreenIndex);
    }
    co_await nextFrame();
}

// Sends the seat's whole stack in one flight that starts at its first object. The two counts of
// the winner's share are unused, since a seat's stack isn't divided.
void BetManager_Player_HD::MoveChip_2D(Node& e_obj, int ScreenIndex, int64_t /*TotalGetChipCnt*/,
                                       int64_t /*CurGetChipCnt*/, int64_t TotalChip, int64_t Chip, float duration) {
    if (TotalChip < 1) return;
    const auto stack = Chip_List_.find(ScreenIndex);
    if (stack == Chip_List_.end() || stack->second.empty() || !stack->second.front()) return;
    HD_ChipAni2D_MoveList_.push_back(
        fly(*ChipAni2D_Root_, *stack->second.front(), e_obj, Chip, duration, kFlightScale));
    // Hidden objects stay in the stack, where PushUsingChip later finds them and gives them back.
    for (const Ref<Node>& chip : stack->second) {
        if (chip) chip->setActive(false);
    }
    playSound(SOUND_NUMBER::CHIP_MOVE);
}

void BetManager_Player_HD::PushUsingChip(int ScreenIndex) {
    Set_PositionCount(ScreenIndex, 0);
    ChipShadowClear(ScreenIndex);
    // extract takes the stack out of the map first, so no entry remains that points to objects
    // already in the pool.
    if (const auto stack = Chip_List_.extract(ScreenIndex)) {
        for (const Ref<Node>& chip : stack.mapped()) giveBack(chip);
    }
    // Flights are kept in one list without a seat, so clearing one seat gives back the flights of
    // the others too.
    for (const Ref<Node>& flight : std::exchange(HD_ChipAni2D_MoveList_, {})) giveBackFlight(flight);
}

// A removed object also leaves the seat's stack, so that nothing later touches it after the pool handed it on.
void BetManager_Player_HD::PushUsingChip_Delete(int ScreenIndex) {
    const auto queued = Delete_Chip_List_.extract(ScreenIndex);
    if (!queued) return;
    std::vector<Ref<Node>>& stack = Chip_List_[ScreenIndex];
    for (const Ref<Node>& chip : queued.mapped()) {
        std::erase(stack, chip);
        giveBack(chip);
    }
}

void BetManager_Player_HD::PushUsingChip_All() {
    HD_ChipAni2D_MoveList_.clear();
    Chip_List_.clear();
    Delete_Chip_List_.clear();
    // The class name is needed, because the PushUsingChip here that takes a seat hides the one
    // without arguments.
    Chip_PK::PushUsingChip();
    InstanceManager_2D_HD::GetInst()->Push_All_ChipAni2D_HD();
}

// Counts objects, while chipsAt gives the place's chip count: 12 chips dropped on an empty place
// are 3 objects. Objects hidden by MoveChip_2D still count until they are given back.
int BetManager_Player_HD::stackCount(int ScreenIndex) const {
    const auto stack = Chip_List_.find(ScreenIndex);
    return stack == Chip_List_.end() ? 0 : static_cast<int>(stack->second.size());
}

int BetManager_Player_HD::chipsAt(int ScreenIndex) const {
    return ScreenIndex >= 0 && ScreenIndex < std::ssize(PositionCountList_) ? PositionCountList_[ScreenIndex] : 0;
}

void BetManager_Pot_HD::bind(Ref<Node> positions, Ref<Node> base, Ref<Node> flights) {
    PositionRoot_ = std::move(positions);
    ChipAnimationBase_ = std::move(base);
    ChipAni2D_Root_ = std::move(flights);
}

void BetManager_Pot_HD::Init_HD() {
    Delete_Cnt_List_.clear();
    Delete_Chip_List_.clear();
    HD_ChipAni2D_MoveList_.clear();
    Init();
}

void BetManager_Pot_HD::DrawChip(int64_t ChipValue) {
    if (ChipValue > 0) startRoutine(EM_DrawChip(ChipValue, false));
}

void BetManager_Pot_HD::PutChip(int64_t ChipValue) {
    if (ChipValue > 0) startRoutine(EM_DrawChip(ChipValue, true));
}

// Picks a spot from the heap's size after the new chips are added. The first band that reaches the
// total decides: 23 falls in the band up to 28 and gives spot 1, while 105 falls in the one up to
// 112 and draws from 9, 10 and 11. The random source is passed in, so the choice depends on the
// arguments alone.
int BetManager_Pot_HD::spotOf(int total, const std::vector<int>& counts, const std::function<int(int, int)>& draw) {
    struct Band {
        // The highest total the band covers; the bands must stay in rising order, as the search
        // stops at the first fit.
        int upTo;
        // A draw between low and high, high excluded: low alone when they are one apart.
        int low;
        int high;
    };
    // Where the stacks go as the heap grows: first round the middle, later anywhere.
    static constexpr Band kBands[] = {{20, 0, 1},    {28, 1, 2},   {36, 2, 3},  {44, 3, 4},    {52, 4, 5},  {60, 5, 6},
                                      {68, 0, 1},    {72, 4, 5},   {76, 5, 6},  {80, 5, 6},    {84, 8, 9},  {92, 2, 3},
                                      {100, 0, 1},   {112, 9, 12}, {124, 2, 3}, {140, -1, -1}, {145, 3, 4}, {150, 8, 9},
                                      {155, 10, 11}, {160, 9, 10}, {165, 6, 7}, {170, 7, 8},   {175, 3, 4}, {180, 4, 5},
                                      {190, 4, 5},   {210, 10, 12}};
    for (const Band& band : kBands) {
        if (total > band.upTo) continue;
        // A low of -1 marks the band that goes by how full the spots are, for totals from 125 to
        // 140.
        if (band.low >= 0) return band.high - band.low == 1 ? band.low : draw(band.low, band.high);
        // The least filled of three, the drawn one preferred.
        const auto count = [&counts](int spot) { return spot < std::ssize(counts) ? counts[spot] : 0; };
        // Draws 1, 2 or 3, which puts spot 1, 6 or 12 first as p; q and s are the other two.
        const int r = draw(1, 4);
        const int p = r == 1 ? 1 : r == 2 ? 6 : 12;
        const int q = r == 1 ? 6 : 1;
        const int s = r == 3 ? 6 : 12;
        if (count(p) <= count(q)) return count(p) <= count(s) ? p : s;
        return count(p) > count(s) ? p : q;
    }
    // Beyond 210 chips, any spot from 0 to 11.
    return draw(0, 12);
}

Vec3 BetManager_Pot_HD::GetPosition_HD(int cnt) {
    // Added first, so the band is chosen for the heap with this object in it.
    TotalChipCount_ += cnt;
    // The distribution includes both its ends, hence high - 1 for a draw that excludes high.
    int spot = spotOf(TotalChipCount_, PositionCountList_,
                      [this](int low, int high) { return std::uniform_int_distribution(low, high - 1)(Random_); });
    // Keeps two objects in a row off the same spot when there is more than one. While the bands
    // give spot 0 for small heaps, the objects alternate between 0 and 1. The test for an empty
    // list also guards the division.
    if (spot == index_old_ && !PositionList_.empty()) spot = (spot + 1) % std::ssize(PositionList_);
    index_old_ = spot;
    AddPositionCount(spot, cnt);
    return spot >= 0 && spot < std::ssize(PositionList_) ? PositionList_[spot] : Vec3(0);
}

Ref<Node> BetManager_Pot_HD::ChipMake(int64_t ChipValue, Vec3 pos) {
    return makeChip(*ChipAnimationBase_, ChipValue, pos);
}

void BetManager_Pot_HD::AddChip_HD(Node& obj) {
    // The seats' scale, so that chips keep their size when a bet turns into part of the pot.
    obj.setScale(BetManager_Player_HD::kChipScale);
    ChipList_.emplace_back(obj);
}

// The two lists are filled together: the object itself, and the number of chips that must come off
// the counts when it goes.
void BetManager_Pot_HD::Add_DeleteChip(int ScreenIndex, Node& obj, int cnt) {
    Delete_Chip_List_[ScreenIndex].emplace_back(obj);
    Delete_Cnt_List_[ScreenIndex].push_back(cnt);
}

// Works like the seats' routine, except that each object gets its own spot, so one amount can
// spread over the heap.
Routine BetManager_Pot_HD::EM_DrawChip(int64_t ChipValue, bool isEnd) {
    const auto objects = dressChips(ChipValue, [this] {
        const Ref<Node> made = ChipMake(kBlank, ConstValues::CARD_HIDE_POS_);
        if (made) AddChip_HD(*made);
        return made;
    });
    for (const auto& [object, chips] : objects) {
        if (!object) continue;
        const Vec3 at = GetPosition_HD(chips);
        int height = GetPositionCount();
        if (height >= kStackMost) {
            Add_DeleteChip(index_, *object, chips);
            height = kStackMost;
        }
        chipOf(object).PlayAni(BetManager_Player_HD::kGap, at, chips - 1, height, isEnd);
        if (!isEnd) co_await seconds(BetManager_Player_HD::kBetweenDrops);
    }
    if (!isEnd) co_await seconds(BetManager_Player_HD::kAfterDrops);
    SetChipShadow();
    if (!Delete_Chip_List_.empty()) {
        if (!isEnd) co_await seconds(kAfterRemoval);
        PushUsingChip_Delete();
        // Set again because the removal has changed the chip counts of the spots.
        SetChipShadow();
    }
    co_await nextFrame();
}

// The first m objects of the heap leave with a share of m in proportion; the last winner takes what is left.
void BetManager_Pot_HD::MoveChip_2D(Node& e_obj, int64_t TotalGetChipCnt, int64_t CurGetChipCnt, int64_t TotalChip,
                                    int64_t Chip, float duration) {
    // The flight starts at the first shadow, so without one nothing moves and the heap stays as it
    // is.
    if (TotalChip < 1 || ChipShadowList_.empty() || !ChipShadowList_.front()) return;
    fly(*ChipAni2D_Root_, *ChipShadowList_.front(), e_obj, Chip, duration, BetManager_Player_HD::kFlightScale);
    // Worked out from the heap's size before any object leaves, since the loop below shortens the
    // list.
    const int share = shareOf(static_cast<int>(ChipList_.size()), TotalGetChipCnt, CurGetChipCnt, TotalChip, Chip);
    for (int moved = 0; moved < share && !ChipList_.empty(); ++moved) {
        // Copied before the erase, which destroys the element that held it.
        const Ref<Node> chip = ChipList_.front();
        ChipList_.erase(ChipList_.begin());
        if (chip) chip->setActive(false);
        // Hidden, it goes back to the pool with the rest when the heap is cleared.
        ChipMoveList_.front().push_back(chip);
    }
    ChipShadowClear();
    playSound(SOUND_NUMBER::CHIP_MOVE);
}

// A removed object also leaves the heap's list.
void BetManager_Pot_HD::PushUsingChip_Delete() {
    for (auto& [spot, chips] : Delete_Chip_List_) {
        for (const Ref<Node>& chip : chips) {
            std::erase(ChipList_, chip);
            giveBack(chip);
        }
        // The chips also come off the counts that choose the next spots. With a total of 126 and
        // an object of 5 removed, 121 is left, and spotOf goes back to the band up to 124.
        for (const int count : Delete_Cnt_List_[spot]) {
            if (spot < 0 || spot >= std::ssize(PositionCountList_)) continue;
            int& held = PositionCountList_[spot];
            // Held at zero, so a count that was reset in the meantime can't turn negative.
            held = count < held ? held - count : 0;
            TotalChipCount_ = count < TotalChipCount_ ? TotalChipCount_ - count : 0;
        }
    }
    // Cleared only after the loop, which walks this map and reads the counts beside it.
    Delete_Chip_List_.clear();
    Delete_Cnt_List_.clear();
}

void BetManager_Pot_HD::PushUsingChip_All() {
    // With the total back at zero, the next heap starts again from the first band.
    TotalChipCount_ = 0;
    HD_ChipAni2D_MoveList_.clear();
    Delete_Chip_List_.clear();
    Delete_Cnt_List_.clear();
    PushUsingChip();
    InstanceManager_2D_HD::GetInst()->Push_All_ChipAni2D_HD();
}

}  // namespace zelk
