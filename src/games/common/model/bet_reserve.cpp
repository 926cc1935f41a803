/*
 * Holds a reserved answer for the own turn: each toggle drops the other two choices, and a call
 * records the last stored price, which must equal the price of the turn to answer it.
 */
#include "games/common/model/bet_reserve.h"

#include <algorithm>

namespace zelk {

void BetReserve::Clear() {
    *this = {};
}

void BetReserve::Refresh(int64_t priceToCall) {
    Chip_Call_ = priceToCall;
    // A call chosen at 100 is dropped once the price is 200; an any-call loses only its amount and
    // still answers.
    if (Reserve_Chip_Call_ < Chip_Call_) {
        bCall_Reserve_ = false;
        Reserve_Chip_Call_ = 0;
    }
}

void BetReserve::ToggleFold() {
    bFold_Reserve_ = !bFold_Reserve_;
    bCall_Reserve_ = false;
    bAnyCall_Reserve_ = false;
    Reserve_Chip_Call_ = 0;
}

void BetReserve::ToggleCall() {
    bCall_Reserve_ = !bCall_Reserve_;
    bFold_Reserve_ = false;
    bAnyCall_Reserve_ = false;
    Reserve_Chip_Call_ = bCall_Reserve_ ? Chip_Call_ : 0;
}

void BetReserve::ToggleAnyCall() {
    bAnyCall_Reserve_ = !bAnyCall_Reserve_;
    bFold_Reserve_ = false;
    bCall_Reserve_ = false;
    Reserve_Chip_Call_ = bAnyCall_Reserve_ ? Chip_Call_ : 0;
}

std::optional<five_seat::Action> BetReserve::answer(int64_t callPrice, int64_t ownChips) {
    // Capped like PriceToCall, so a call reserved at 300 with 300 chips left still matches a
    // server price of 500.
    Chip_Call_ = std::min(ownChips, std::max<int64_t>(callPrice, 0));
    if (bFold_Reserve_) return five_seat::Action::DIE;
    if (bCall_Reserve_ && Reserve_Chip_Call_ >= 0 && Reserve_Chip_Call_ == Chip_Call_) return five_seat::Action::CALL;
    if (bAnyCall_Reserve_) {
        Reserve_Chip_Call_ = Chip_Call_;
        return five_seat::Action::CALL;
    }
    return std::nullopt;
}

bool BetReserve::isReserve_Send(int64_t callPrice, int64_t ownChips) {
    return answer(callPrice, ownChips).has_value();
}

std::optional<five_seat::Action> BetReserve::Buttons_Reserve_Event(int64_t callPrice, int64_t ownChips) {
    const std::optional<five_seat::Action> action = answer(callPrice, ownChips);
    // Must follow the answer, because it wipes the flags that the answer is read from.
    Clear();
    return action;
}

}  // namespace zelk
