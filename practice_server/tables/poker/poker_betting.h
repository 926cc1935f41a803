#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "games/common/protocol/five_seat_records.h"

namespace zelk::practice {

using five_seat::Action;
using five_seat::ActionPrices;
using five_seat::PerSeat;

// The betting of a hand at a five-seat poker table, which seven-card poker and Badugi share. It knows each seat's
// chips in the hand and in the round, and the prices of the actions:
// - check while nothing is owed, call what is owed, die at any time;
// - bbing, the table's ante, opens a round in which nobody has bet;
// - half is the call and half of the pot after it;
// - ddadang raises to twice the highest bet of the round, and is offered only while it costs less than half;
// - a raise needs chips beyond the call, somebody to raise against, and room under the table's bet limit;
// - nothing costs more than the seat has: the rest of its chips is all in.
class PokerBetting {
public:
    struct Rules {
        int64_t ante = 0;
        // What one seat may put in during a hand, its ante included; 0 for no limit.
        int64_t betLimit = 0;
        // Raises in one round.
        int mostRaises = 4;
    };

    struct Stake {
        bool inHand = false;
        bool folded = false;
        bool allIn = false;
        // Has acted since the last raise.
        bool acted = false;
        int64_t chips = 0;  // what it still has
        int64_t total = 0;  // what it has put in this hand, ante included
        int64_t round = 0;  // what it has put in this round
    };

    explicit PokerBetting(Rules rules) : rules_(rules) {}

    // The seats with chips play and pay the ante; the rest sit out. `chips` is what each seat has before it.
    void beginHand(const PerSeat<bool>& playing, const PerSeat<int64_t>& chips);
    void beginRound();

    // Negative for an action that the seat may not take now.
    ActionPrices prices(int seat) const;
    // What the action put in; nothing when it was not offered. A call that costs nothing is taken as such.
    std::optional<int64_t> act(int seat, Action action);
    // The seat has gone: its chips stay in the pot.
    void fold(int seat);

    // The seat to act after `seat` round the table; nothing when the round is over.
    std::optional<int> nextToAct(int seat) const;
    // The first to act in a round that starts at the lead seat.
    std::optional<int> firstToAct(int lead) const;

    const Stake& stake(int seat) const { return stakes_.at(seat); }
    int64_t pot() const { return pot_; }
    int64_t highest() const;
    // In the hand and not folded.
    std::vector<int> live() const;
    // Live with chips to bet.
    int actorCount() const;

private:
    bool mayAct(int seat) const;
    bool isRaise(Action action) const {
        return action == Action::BBING || action == Action::DDADANG || action == Action::HALF;
    }

    Rules rules_;
    PerSeat<Stake> stakes_{};
    int64_t pot_ = 0;
    int raises_ = 0;
};

// How a hand's pot is divided among the seats that are still in it: each layer of the stakes goes to the best hand
// among the live seats that paid into all of it, split evenly when hands are equal, the odd chips to the first of them
// from `firstSeat` on. A layer that no live seat reached goes to the best live hand. `beats(seat, other)` compares two
// live hands.
struct Division {
    PerSeat<int64_t> won{};
    // 1 for the best hand, 2 to 5 after it; 0 for a seat not in the showdown.
    PerSeat<uint8_t> place{};
};
Division dividePot(const PerSeat<int64_t>& invested, const PerSeat<bool>& live, int firstSeat,
                   const std::function<bool(int, int)>& beats);

}  // namespace zelk::practice
