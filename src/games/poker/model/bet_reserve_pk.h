#pragma once

#include <cstdint>
#include <optional>

#include "games/poker/model/play_manager_pk.h"

namespace zelk {

// The reserve row of a five-seat poker table: a fold, a call or an any-call chosen while others act, which answers the
// own turn by itself. A call answers only at the price that it was chosen at; an any-call at whatever price comes.
class BetReserve_PK {
public:
    // Forgets the choice, and the leave to offer the row.
    void Clear();

    // The price of a call as the row shows it: the highest bet of this round among the other seats above the own,
    // at most the own chips.
    static int64_t PriceToCall(const PlayManager_PK& play);
    // The row is filled: a call chosen at a lower price is forgotten.
    void Refresh(int64_t priceToCall);

    void ToggleFold();
    void ToggleCall();
    void ToggleAnyCall();

    // Whether the own turn at the server's call price will be answered by the choice. Sends nothing.
    bool isReserve_Send(int64_t callPrice, int64_t ownChips);
    // The answer that the choice gives the own turn, if any; the choice is forgotten either way.
    std::optional<PK_ACTION> Buttons_Reserve_Event(int64_t callPrice, int64_t ownChips);

    bool bFold_Reserve_ = false;
    bool bCall_Reserve_ = false;
    bool bAnyCall_Reserve_ = false;
    // The controller's leave to offer the row on the other seats' turns.
    bool bBet_Reserve_ = false;
    int64_t Chip_Call_ = 0;
    int64_t Reserve_Chip_Call_ = 0;

private:
    std::optional<PK_ACTION> answer(int64_t callPrice, int64_t ownChips);
};

}  // namespace zelk
