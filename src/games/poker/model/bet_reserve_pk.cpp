/*
 * Keeps the answer a player picks ahead of his turn, fold, call or call at any price, and turns it
 * into an action when the turn comes. The toggles leave at most one choice on, and Refresh() drops
 * a call whose price has risen. answer() decides without clearing the choice;
 * Buttons_Reserve_Event() clears it too, so a reservation serves one turn.
 */
#include "games/poker/model/bet_reserve_pk.h"

#include <algorithm>

namespace zelk {

void BetReserve_PK::Clear() {
    *this = {};
}

int64_t BetReserve_PK::PriceToCall(const PlayManager_PK& play) {
    const int own = play.MySeatIndex_;
    int64_t highest = 0;
    for (int seat = 0; seat < PlayManager_PK::kSeatCount; ++seat) {
        if (seat != own) highest = std::max(highest, play.Get_CurBetChip(seat));
    }
    const int64_t ownBet = play.Get_CurBetChip(own);
    const int64_t price = ownBet < highest ? highest - ownBet : 0;
    // Capped at the own chips: with 200 bet against 500 and 250 left, the price is 250, not 300.
    return std::min(price, play.GetCurChip(own));
}

void BetReserve_PK::Refresh(int64_t priceToCall) {
    Chip_Call_ = priceToCall;
    // A call reserved at 100 is dropped when the price becomes 300, while bAnyCall_Reserve_ stays
    // on.
    if (Reserve_Chip_Call_ < Chip_Call_) {
        bCall_Reserve_ = false;
        Reserve_Chip_Call_ = 0;
    }
}

void BetReserve_PK::ToggleFold() {
    bFold_Reserve_ = !bFold_Reserve_;
    bCall_Reserve_ = false;
    bAnyCall_Reserve_ = false;
    Reserve_Chip_Call_ = 0;
}

void BetReserve_PK::ToggleCall() {
    bCall_Reserve_ = !bCall_Reserve_;
    bFold_Reserve_ = false;
    bAnyCall_Reserve_ = false;
    Reserve_Chip_Call_ = bCall_Reserve_ ? Chip_Call_ : 0;
}

void BetReserve_PK::ToggleAnyCall() {
    bAnyCall_Reserve_ = !bAnyCall_Reserve_;
    bFold_Reserve_ = false;
    bCall_Reserve_ = false;
    Reserve_Chip_Call_ = bAnyCall_Reserve_ ? Chip_Call_ : 0;
}

std::optional<PK_ACTION> BetReserve_PK::answer(int64_t callPrice, int64_t ownChips) {
    Chip_Call_ = std::min(ownChips, std::max<int64_t>(callPrice, 0));
    if (bFold_Reserve_) return PK_ACTION::DIE;
    if (bCall_Reserve_ && Reserve_Chip_Call_ >= 0 && Reserve_Chip_Call_ == Chip_Call_) return PK_ACTION::CALL;
    if (bAnyCall_Reserve_) {
        Reserve_Chip_Call_ = Chip_Call_;
        return PK_ACTION::CALL;
    }
    return std::nullopt;
}

bool BetReserve_PK::isReserve_Send(int64_t callPrice, int64_t ownChips) {
    return answer(callPrice, ownChips).has_value();
}

std::optional<PK_ACTION> BetReserve_PK::Buttons_Reserve_Event(int64_t callPrice, int64_t ownChips) {
    const std::optional<PK_ACTION> action = answer(callPrice, ownChips);
    Clear();
    return action;
}

}  // namespace zelk
