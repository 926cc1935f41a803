/*
 * Builds a seat's bet areas from the spots its node has, and passes bets on to them.
 */
#include "games/baccarat/view/seat.h"

#include "engine/input/collider.h"

namespace zelk {
namespace {

// By BET_AREA.
constexpr std::array kAreaNames{"Area_Player", "Area_Banker", "Area_Tie", "Area_Super6", "Area_PP", "Area_BP"};

}  // namespace

void Seat::awake() {
    for (const BET_AREA area : kBetAreas) {
        const Ref<Node> spot = node().find(kAreaNames.at(toInt(area)));
        // A missing spot leaves an empty reference, which BetMake and ClearBet check for.
        if (!spot) continue;
        BetArea_.at(toInt(area)) = spot->add<BetArea>(SeatIndex_, area);
        // Only spots with a collider get the UIBetArea.
        if (spot->get<BoxCollider>()) spot->add<UIBetArea>(area);
    }
}

void Seat::BetMake(BET_AREA AreaIndex, int64_t Chip) {
    if (const Ref<BetArea>& area = BetArea_.at(toInt(AreaIndex))) area->BetMake(Chip);
}

void Seat::ClearBet(BET_AREA AreaIndex) {
    if (const Ref<BetArea>& area = BetArea_.at(toInt(AreaIndex))) area->ClearBet();
}

}  // namespace zelk
