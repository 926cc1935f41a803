/*
 * Keeps the stakes of one hand and divides its pot. beginHand takes the antes and opens the first
 * round; act then checks each action against prices and moves the chips, and nextToAct names who
 * follows until nobody has to act. The caller opens each later round with beginRound and at the
 * end passes the stakes to dividePot, which keeps no state. Accounts are not touched here: act
 * returns what was paid so that the caller can charge it.
 */
#include "practice_server/tables/poker/poker_betting.h"

#include <algorithm>
#include <set>

namespace zelk::practice {
namespace {

constexpr int kSeats = five_seat::kSeatCount;

int64_t& priceAt(ActionPrices& prices, Action action) {
    return prices.at(static_cast<size_t>(action));
}

}  // namespace

void PokerBetting::beginHand(const PerSeat<bool>& playing, const PerSeat<int64_t>& chips) {
    pot_ = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        Stake& stake = stakes_[seat];
        stake = {.chips = chips[seat]};
        if (!playing[seat] || chips[seat] < rules_.ante || chips[seat] <= 0) continue;
        stake.inHand = true;
        stake.total = rules_.ante;
        stake.chips -= rules_.ante;
        // An ante that takes the last chip leaves the seat live for the pot, but with no turns.
        stake.allIn = stake.chips == 0;
        pot_ += rules_.ante;
    }
    // The ante counts in total and not in round, so nobody owes anything when the first round
    // opens.
    beginRound();
}

void PokerBetting::beginRound() {
    raises_ = 0;
    for (Stake& stake : stakes_) {
        stake.round = 0;
        stake.acted = false;
    }
}

int64_t PokerBetting::highest() const {
    int64_t most = 0;
    for (const Stake& stake : stakes_) most = std::max(most, stake.round);
    return most;
}

std::vector<int> PokerBetting::live() const {
    std::vector<int> seats;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (stakes_[seat].inHand && !stakes_[seat].folded) seats.push_back(seat);
    }
    return seats;
}

int PokerBetting::actorCount() const {
    return static_cast<int>(std::ranges::count_if(live(), [this](int seat) { return !stakes_[seat].allIn; }));
}

ActionPrices PokerBetting::prices(int seat) const {
    ActionPrices prices;
    prices.fill(-1);
    const Stake& stake = stakes_.at(seat);
    if (!stake.inHand || stake.folded || stake.allIn) return prices;

    const int64_t top = highest();
    // A short stack calls with what it has: 500 owed with 300 left makes a call of 300, and act
    // marks the seat all in.
    const int64_t call = std::min(top - stake.round, stake.chips);
    priceAt(prices, Action::DIE) = 0;
    priceAt(prices, call > 0 ? Action::CALL : Action::CHECK) = call > 0 ? call : 0;

    const bool someoneToRaise =
        std::ranges::any_of(live(), [&](int other) { return other != seat && !stakes_[other].allIn; });
    if (raises_ >= rules_.mostRaises || stake.chips <= call || !someoneToRaise) return prices;

    // A raise may cost up to all the seat's chips, and no more than the bet limit leaves.
    int64_t most = stake.chips;
    // The limit holds back raises, not the call. With a limit of 1000 and 900 already in, most is
    // 100, so a raise is offered only when the call is below 100.
    if (rules_.betLimit > 0) most = std::min(most, rules_.betLimit - stake.total);
    const auto offer = [&](Action action, int64_t price) {
        price = std::min(price, most);
        if (price > call) priceAt(prices, action) = price;
    };
    // With 1000 in the pot and 200 to call, half costs 200 + 1200 / 2 = 800.
    const int64_t half = call + (pot_ + call) / 2;
    if (top == 0) offer(Action::BBING, rules_.ante);
    offer(Action::HALF, half);
    // The price leaves out what the seat has already put in: a top of 300 with 100 in costs 500.
    if (top > 0 && 2 * top - stake.round < half) offer(Action::DDADANG, 2 * top - stake.round);
    return prices;
}

std::optional<int64_t> PokerBetting::act(int seat, Action action) {
    if (action >= Action::COUNT || action == Action::ANTE) return std::nullopt;
    const ActionPrices offered = prices(seat);
    int64_t price = five_seat::priceOf(offered, action);
    if (price < 0 && action == Action::CALL) price = five_seat::priceOf(offered, Action::CHECK);
    if (price < 0) return std::nullopt;

    Stake& stake = stakes_[seat];
    stake.acted = true;
    if (action == Action::DIE) {
        stake.folded = true;
        return 0;
    }
    // Compared before the chips move, because highest() would afterwards include this very bet and
    // nothing would count as a raise.
    const bool raised = stake.round + price > highest();
    stake.chips -= price;
    stake.round += price;
    stake.total += price;
    pot_ += price;
    stake.allIn = stake.chips == 0;
    if (raised && isRaise(action)) {
        ++raises_;
        for (int other = 0; other < kSeats; ++other) {
            if (other != seat) stakes_[other].acted = false;
        }
    }
    return price;
}

void PokerBetting::fold(int seat) {
    stakes_.at(seat).folded = true;
}

bool PokerBetting::mayAct(int seat) const {
    const Stake& stake = stakes_[seat];
    if (!stake.inHand || stake.folded || stake.allIn) return false;
    // A seat that owes chips must answer even when all the others are all in.
    if (stake.round < highest()) return true;
    // Nobody is left to answer a bet of this seat.
    return !stake.acted && actorCount() > 1;
}

std::optional<int> PokerBetting::nextToAct(int seat) const {
    if (live().size() <= 1) return std::nullopt;
    for (int step = 1; step <= kSeats; ++step) {
        const int next = (seat + step) % kSeats;
        if (mayAct(next)) return next;
    }
    return std::nullopt;
}

std::optional<int> PokerBetting::firstToAct(int lead) const {
    // The search begins one seat after its argument, so it gets the seat before the lead; adding
    // kSeats keeps that from going negative for lead 0.
    return nextToAct((lead + kSeats - 1) % kSeats);
}

Division dividePot(const PerSeat<int64_t>& invested, const PerSeat<bool>& live, int firstSeat,
                   const std::function<bool(int, int)>& beats) {
    Division division;
    std::vector<int> contenders;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (live[seat]) contenders.push_back(seat);
    }
    if (contenders.empty()) return division;

    for (const int seat : contenders) {
        // Equal hands share a place: after two hands in place 1 comes place 3.
        const auto better = std::ranges::count_if(contenders, [&](int other) { return beats(other, seat); });
        division.place[seat] = static_cast<uint8_t>(better + 1);
    }

    const auto fromFirst = [firstSeat](int seat) { return (seat - firstSeat + kSeats) % kSeats; };
    // Each distinct stake closes a layer. Stakes of 100, 300 and 300 make a layer of 300 from all
    // three, then one of 400 from the last two. Folded seats' chips count too.
    std::set<int64_t> levels(invested.begin(), invested.end());
    int64_t below = 0;
    for (const int64_t level : levels) {
        if (level <= below) continue;
        int64_t layer = 0;
        for (const int64_t paid : invested) layer += std::clamp<int64_t>(paid - below, 0, level - below);

        std::vector<int> eligible;
        for (const int seat : contenders) {
            if (invested[seat] >= level) eligible.push_back(seat);
        }
        if (eligible.empty()) eligible = contenders;
        // The hands that nobody eligible beats.
        std::vector<int> winners;
        for (const int seat : eligible) {
            // beats must be a strict order: if hands beat each other in a circle, winners would
            // stay empty and the division below would be by zero.
            if (std::ranges::none_of(eligible, [&](int other) { return beats(other, seat); })) winners.push_back(seat);
        }
        std::ranges::sort(winners, {}, fromFirst);
        const auto share = layer / static_cast<int64_t>(winners.size());
        int64_t odd = layer % static_cast<int64_t>(winners.size());
        // A layer of 400 for three winners gives 134, 133 and 133.
        for (const int seat : winners) division.won[seat] += share + (odd-- > 0 ? 1 : 0);
        below = level;
    }
    return division;
}

}  // namespace zelk::practice
