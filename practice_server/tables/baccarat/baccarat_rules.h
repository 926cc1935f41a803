#pragma once

// Punto banco: who draws, who wins, and what that pays.

#include "games/baccarat/protocol/baccarat_types.h"
#include "practice_server/tables/shoe.h"

namespace zelk::practice {

// One game's cards, all face down.
struct Coup {
    static constexpr int kNoCut = -1;

    RoundCards cards{};
    // The CARD_POSITION before which the cut card came out.
    int cutBefore = kNoCut;

    int score(BET_AREA side) const;
    WinMarks winningAreas(bool super6) const;
    SCORE_DATA scoreboardEntry() const;
    // What each bet returns, stake included. A tie returns the bets on Player and Banker.
    AreaAmounts payouts(const AreaAmounts& bets, bool super6) const;
};

Coup dealCoup(Shoe& shoe);

}  // namespace zelk::practice
