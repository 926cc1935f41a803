#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "games/common/protocol/five_seat_records.h"

namespace zelk {

// The reserve row of a five-seat poker table: a fold, a call or an any-call chosen while others act, which answers the
// own turn by itself. A call answers only at the price that it was chosen at; an any-call at whatever price comes.
class BetReserve {
public:
    // Forgets the choice, and the leave to offer the row.
    void Clear();

    // The price of a call as the row shows it: the highest bet of this round among the other seats above the own,
    // at most the own chips.
    template <class Play>
    static int64_t PriceToCall(const Play& play) {
        const int own = play.MySeatIndex_;
        int64_t highest = 0;
        for (int seat = 0; seat < Play::kSeatCount; ++seat) {
            if (seat != own) highest = std::max(highest, play.Get_CurBetChip(seat));
        }
        const int64_t ownBet = play.Get_CurBetChip(own);
        const int64_t price = ownBet < highest ? highest - ownBet : 0;
        return std::min(price, play.GetCurChip(own));
    }
    // The row is filled: a call chosen at a lower price is forgotten.
    void Refresh(int64_t priceToCall);

    void ToggleFold();
    void ToggleCall();
    void ToggleAnyCall();

    // Whether the own turn at the server's call price will be answered by the choice. Sends nothing.
    bool isReserve_Send(int64_t callPrice, int64_t ownChips);
    // The answer that the choice gives the own turn, if any; the choice is forgotten either way.
    std::optional<five_seat::Action> Buttons_Reserve_Event(int64_t callPrice, int64_t ownChips);

    bool bFold_Reserve_ = false;
    bool bCall_Reserve_ = false;
    bool bAnyCall_Reserve_ = false;
    // The controller's leave to offer the row on the other seats' turns.
    bool bBet_Reserve_ = false;
    int64_t Chip_Call_ = 0;
    int64_t Reserve_Chip_Call_ = 0;

private:
    std::optional<five_seat::Action> answer(int64_t callPrice, int64_t ownChips);
};

}  // namespace zelk
