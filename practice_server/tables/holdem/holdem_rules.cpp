/*
 * Works out pots, payouts, bet limits and blinds as plain functions of their arguments, with no
 * table state. A hand's stakes go through potsOf, and each pot it returns through payPot.
 */
#include "practice_server/tables/holdem/holdem_rules.h"

#include <algorithm>
#include <set>

namespace zelk::practice::holdem {

std::vector<Pot> potsOf(const PerSeat<int64_t>& invested, const PerSeat<bool>& live) {
    std::set<int64_t> levels;
    for (int seat = 0; seat < DEFINE_VAL::HD_SEAT_COUNT; ++seat) {
        // The set sorts the stakes and merges equal ones. Folded seats set no level.
        if (live[seat] && invested[seat] > 0) levels.insert(invested[seat]);
    }
    std::vector<Pot> pots;
    int64_t below = 0;
    for (const int64_t level : levels) {
        Pot pot;
        for (int seat = 0; seat < DEFINE_VAL::HD_SEAT_COUNT; ++seat) {
            // Live stakes of 100, 200 and 200 and a folded 50 give a main pot of 350 and a side
            // pot of 200 for the last two.
            pot.chips += std::clamp(invested[seat], below, level) - below;
            pot.eligible[seat] = live[seat] && invested[seat] >= level;
        }
        pots.push_back(pot);
        below = level;
    }
    int64_t above = 0;
    for (const int64_t chips : invested) above += std::max<int64_t>(chips - below, 0);
    if (above > 0 && !pots.empty()) pots.back().chips += above;
    return pots;
}

PotPaid payPot(const Pot& pot, const PerSeat<uint32_t>& strength, int dealer, bool raked) {
    PotPaid paid;
    uint32_t best = 0;
    int count = 0;
    for (int seat = 0; seat < DEFINE_VAL::HD_SEAT_COUNT; ++seat) {
        if (pot.eligible[seat]) best = std::max(best, strength[seat]);
    }
    for (int seat = 0; seat < DEFINE_VAL::HD_SEAT_COUNT; ++seat) {
        paid.winners[seat] = pot.eligible[seat] && strength[seat] == best;
        count += paid.winners[seat] ? 1 : 0;
    }
    if (count == 0) return paid;
    // A pot with a single claimant pays no rake.
    const bool contested = std::ranges::count(pot.eligible, true) > 1;
    paid.rake = raked && contested ? pot.chips * kRakePercent / 100 : 0;
    const int64_t rest = pot.chips - paid.rake;
    int64_t odd = rest % count;
    // Starting after the dealer decides who gets the odd chips: 101 between two winners pays 51
    // and 50.
    for (int step = 1; step <= DEFINE_VAL::HD_SEAT_COUNT; ++step) {
        const int seat = (dealer + step) % DEFINE_VAL::HD_SEAT_COUNT;
        if (!paid.winners[seat]) continue;
        paid.shares[seat] = rest / count + (odd > 0 ? 1 : 0);
        if (odd > 0) --odd;
    }
    return paid;
}

Prices pricesOf(const BettingSpot& spot) {
    Prices prices;
    const int64_t owed = std::max<int64_t>(spot.highest - spot.ownRound, 0);
    prices.call = std::min(owed, spot.stack);
    // Equal limits make mayRaise false: the seat can only call, or nobody is left to answer a
    // raise.
    if (spot.stack <= owed || !spot.othersCanAct) {
        prices.minRaise = prices.maxRaise = prices.call;
        return prices;
    }
    // The limit is the pot after calling, on top of the call: 20 owed into 60 allows 100.
    const int64_t most = spot.potLimit ? std::min(spot.stack, owed + spot.pot + owed) : spot.stack;
    prices.maxRaise = std::max(most, owed);
    // The cap lets a short stack raise all in: owing 20 after a raise of 20, a stack of 30 has 30
    // as both limits.
    prices.minRaise = std::min(owed + std::max<int64_t>(spot.lastRaise, 1), prices.maxRaise);
    return prices;
}

int nextAmong(const std::vector<int>& seats, int seat) {
    if (seats.empty()) return -1;
    for (const int each : seats) {
        // Needs `seats` in ascending order; a `seat` of -1 gives the first.
        if (each > seat) return each;
    }
    return seats.front();
}

Blinds blindsOf(const std::vector<int>& playing, int dealer) {
    if (playing.size() < 2) return {};
    if (playing.size() == 2) return {.small = dealer, .big = nextAmong(playing, dealer)};
    const int small = nextAmong(playing, dealer);
    return {.small = small, .big = nextAmong(playing, small)};
}

}  // namespace zelk::practice::holdem
