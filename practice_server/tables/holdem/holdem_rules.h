#pragma once

#include <cstdint>
#include <vector>

#include "games/holdem/protocol/holdem_types.h"

namespace zelk::practice::holdem {

template <class T>
using PerSeat = PerHoldemSeat<T>;

// The house keeps 5% of each pot of a hand that saw the flop, rounded down.
inline constexpr int64_t kRakePercent = 5;

// A main or side pot: what the seats put in between two levels of the stakes, and who may win it.
struct Pot {
    int64_t chips = 0;
    PerSeat<bool> eligible{};
};

// The pots of a hand from what each seat put in: one layer for each stake at which a seat still in the hand is all in,
// the main pot first. What a folded seat put in above every live stake joins the last pot.
std::vector<Pot> potsOf(const PerSeat<int64_t>& invested, const PerSeat<bool>& live);

// A pot paid out: the rake, and each winner's share. Odd chips go one each to the winners nearest after the dealer.
struct PotPaid {
    int64_t rake = 0;
    PerSeat<bool> winners{};
    PerSeat<int64_t> shares{};
};

// `strength` is comparable within a hand, higher is better.
PotPaid payPot(const Pot& pot, const PerSeat<uint32_t>& strength, int dealer, bool raked);

// What the seat to act may do: `call` to match, and a raise of `minRaise` to `maxRaise` chips added, call included.
// A raise needs chips beyond the call; one that falls short of the minimum is only allowed as the whole stack.
struct Prices {
    int64_t call = 0;
    int64_t minRaise = 0;
    int64_t maxRaise = 0;
    bool mayRaise() const { return maxRaise > call; }
};

struct BettingSpot {
    int64_t highest = 0;    // the round's highest bet
    int64_t ownRound = 0;   // what the seat put in this round
    int64_t stack = 0;      // what it still has
    int64_t lastRaise = 0;  // the size of the round's last raise; the big blind before any
    int64_t pot = 0;        // every chip in the hand, round bets included
    bool potLimit = false;  // a limit table: no raise beyond the pot
    bool othersCanAct = true;
};

Prices pricesOf(const BettingSpot& spot);

// The blinds of a hand among the seats that play it, in seat order from the dealer: heads up the dealer posts the
// small blind; otherwise the next two seats after the dealer.
struct Blinds {
    int small = -1;
    int big = -1;
};
Blinds blindsOf(const std::vector<int>& playing, int dealer);
// The next seat after `seat` among `seats`, round the table.
int nextAmong(const std::vector<int>& seats, int seat);

}  // namespace zelk::practice::holdem
