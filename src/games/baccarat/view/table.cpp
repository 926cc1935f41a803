/*
 * Shows one of two sets of bet areas and passes chips on to the seats of that set. On awake both
 * sets are found and each of their places gets a Seat; SetSuper6 then activates one set and copies
 * its seats into the working list. Until that first call the list is empty, so chip calls do
 * nothing.
 */
#include "games/baccarat/view/table.h"

#include "ui/layout.h"

namespace zelk {
namespace {

std::vector<Ref<Seat>> addSeats(Node& root) {
    std::vector<Ref<Seat>> seats;
    // The size is read before the new seat is appended, so the seats are numbered from 0 in the
    // order in which findAll returns the places.
    for (const Ref<Node>& place : ui::Layout(root).findAll("Place_")) {
        seats.emplace_back(place->add<Seat>(static_cast<int>(seats.size())));
    }
    return seats;
}

}  // namespace

void Table::awake() {
    Type_ = BASE_OBJECT_TYPE::TABLE;
    const ui::Layout view(node());
    Root_BetArea_ = view.find("Root_BetArea_");
    Root_BetAreaSuper6_ = view.find("Root_BetAreaSuper6_");
    Root_2D_BetArea_ = view.find("Root_2D_BetArea_");
    Root_2D_BetAreaSuper6_ = view.find("Root_2D_BetAreaSuper6_");
    winMarks_ = view.find("WinMarks");
    Normal_Seat_ = addSeats(*Root_BetArea_);
    Super6_Seat_ = addSeats(*Root_BetAreaSuper6_);
}

void Table::SetSuper6(uint8_t nSuper6) {
    // A value other than 1 means the normal layout.
    const bool super6 = nSuper6 == 1;
    Root_BetArea_->setActive(!super6);
    Root_2D_BetArea_->setActive(!super6);
    Root_BetAreaSuper6_->setActive(super6);
    Root_2D_BetAreaSuper6_->setActive(super6);
    // Chips are not carried over: later calls to place or clear them reach the seats chosen here.
    Seat_ = super6 ? Super6_Seat_ : Normal_Seat_;
    for (const Ref<Node>& mark : winMarks_->childRefs()) {
        const ui::Layout outlines(*mark);
        outlines.show("Normal", !super6);
        outlines.show("Super6", super6);
    }
}

void Table::BetMake(int SeatIndex, const AreaAmounts& BetChip) {
    for (const BET_AREA area : kBetAreas) BetMake(SeatIndex, area, BetChip.at(toInt(area)));
}

void Table::BetMake(int SeatIndex, BET_AREA area, int64_t BetChip) {
    if (!Seat_.empty()) Seat_.at(SeatIndex)->BetMake(area, BetChip);
}

void Table::ClearChips(int SeatIndex, BET_AREA area) {
    if (!Seat_.empty()) Seat_.at(SeatIndex)->ClearBet(area);
}

void Table::ClearChips(int SeatIndex) {
    for (const BET_AREA area : kBetAreas) ClearChips(SeatIndex, area);
}

void Table::ClearAllChips() {
    for (int place = 0; place < std::ssize(Seat_); ++place) ClearChips(place);
}

}  // namespace zelk
