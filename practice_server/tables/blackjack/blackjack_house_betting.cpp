// The betting phase. It ends as soon as the people have decided: robots never keep them waiting.

#include "practice_server/tables/blackjack/blackjack_house.h"

namespace zelk::practice {
namespace {

// The client is told 10 seconds, while startBetting keeps the offer open one second longer, so
// that an answer still on its way at the end meets an open offer.
constexpr int kShuffleOfferSeconds = 10;
// For the last chips to be seen.
constexpr double kClosingSeconds = 0.6;

// A robot bets between 1.2 and 4 seconds after betting opens and confirms 1.5 seconds later, so
// its own decision falls between 2.7 and 5.5 seconds.
constexpr float kRobotBetsFrom = 1.2f;
constexpr float kRobotBetsBy = 4;
constexpr double kRobotConfirmsAfter = 1.5;
constexpr float kRobotPassChance = 0.06f;
constexpr float kRobotPairChance = 0.25f;
// In multiples of the least bet.
constexpr std::array kRobotBets{1, 2, 3, 5, 5, 10, 15, 20};

}  // namespace

// Puts every seat back to undecided and clears the flags of the round before. Either the end of
// the countdown or the last person's decision leads on to closeBetting.
void BlackjackHouse::startBetting() {
    state_ = TABLE_STATE_BJ::BETTING;
    seatStates_.fill(SEAT_STATE::BETTING);
    bettingIsClosing_ = false;
    shuffled_ = false;
    allow(bettingSeconds_, [this] { closeBetting(); });
    broadcast(shoeStatus(), notices_.shoe);
    tellBettingStarts(static_cast<uint8_t>(bettingSeconds_));

    // The offer needs exactly one person at the table and a shoe that has moved from its start.
    shuffleOffered_ = peopleCount() == 1 && shoe_.position() > 0;
    if (shuffleOffered_) {
        broadcast(banked::ShuffleOffer{.LeftSec_ = kShuffleOfferSeconds}, notices_.shuffleOffer);
        later(kShuffleOfferSeconds + 1, [this] { shuffleOffered_ = false; });
    }
    for (const int seat : takenSeats()) {
        if (!isRobot(seat)) continue;
        const double when = std::lerp(kRobotBetsFrom, kRobotBetsBy, random().unit());
        later(when, [this, seat] { robotBets(seat); });
        later(when + kRobotConfirmsAfter, [this, seat] { decide(seat); });
    }
}

// The stakes are all that the seat wants on its boxes, not an addition, so the balance has to
// cover only the difference. With 100 staked and a balance of 200, a new total of 300 passes and
// 310 does not.
BET_RESULT BlackjackHouse::check(int seat, const Stakes& stakes) const {
    if (state_ != TABLE_STATE_BJ::BETTING || seatStates_[seat] != SEAT_STATE::BETTING) {
        return BET_RESULT::FAILED_NOT_STATE;
    }
    int64_t total = 0;
    for (const int box : boxesOf(seat)) {
        for (const BET_AREA_BJ area : kBetAreasBJ) {
            const int64_t amount = stakes[box][toInt(area)];
            if (amount == 0) continue;
            // Empty areas are exempt from the limits, but any amount on insurance or double down
            // is refused, whatever its size.
            const bool comesWithPlay = area == BET_AREA_BJ::INSURANCE || area == BET_AREA_BJ::DOUBLEDOWN;
            if (comesWithPlay || amount < room_.MinBets_[toInt(area)] || amount > room_.MaxBets_[toInt(area)]) {
                return BET_RESULT::FAILED_MIN_MAX;
            }
            total += amount;
        }
    }
    return total - stakedBy(seat) <= balanceAt(seat) ? BET_RESULT::SUCCEED : BET_RESULT::FAILED_NOT_ENOUGH_CHIP;
}

// Replaces the seat's stakes and settles the difference with its balance: going from 300 to 100
// gives 200 back. The old total has to be read before setStakes overwrites it. No limit is tested
// here, so endBetting and placeStakes call check first.
void BlackjackHouse::stake(int seat, const Stakes& stakes) {
    const int64_t before = stakedBy(seat);
    for (const int box : boxesOf(seat)) round_.setStakes(box, stakes[box]);
    balanceAt(seat) += before - stakedBy(seat);
}

void BlackjackHouse::placeStakes(int seat, const Stakes& stakes) {
    const BET_RESULT result = check(seat, stakes);
    if (result == BET_RESULT::SUCCEED) stake(seat, stakes);
    tellStakes(seat, result);
}

// A pass is treated as a wish for empty stakes, which returns everything staked so far. A refusal
// leaves stakes and seat state untouched.
void BlackjackHouse::endBetting(int seat, BET_TYPE type, const Stakes& stakes) {
    const Stakes wanted = type == BET_TYPE::DEAL ? stakes : Stakes{};
    if (const BET_RESULT result = check(seat, wanted); result != BET_RESULT::SUCCEED) {
        tellDecision(seat, result);
        return;
    }
    stake(seat, wanted);
    decide(seat);
    hurryIfPeopleHaveDecided();
}

// The seat plays what it has staked. Side bets on a box without a main bet go back.
void BlackjackHouse::decide(int seat) {
    Stakes played{};
    for (const int box : boxesOf(seat)) {
        if (round_.hasMainBet(box)) played[box] = round_.stakes(box);
    }
    stake(seat, played);
    // Read after the refund, so a seat that had nothing but side bets passes.
    seatStates_[seat] = stakedBy(seat) > 0 ? SEAT_STATE::DEAL : SEAT_STATE::PASS;
    tellDecision(seat, BET_RESULT::SUCCEED);
}

BET_TYPE BlackjackHouse::decisionOf(int seat) const {
    return seatStates_[seat] == SEAT_STATE::DEAL ? BET_TYPE::DEAL : BET_TYPE::PASS;
}

// closeBetting calls this too, for robots still undecided, and the first test keeps a bet already
// made. A multiple above the maximum or the balance is refused by check, which leaves the robot
// without a stake, and decide then makes it a pass.
void BlackjackHouse::robotBets(int seat) {
    if (stakedBy(seat) > 0 || random().unit() < kRobotPassChance) return;
    const int64_t least = room_.MinBets_[toInt(BET_AREA_BJ::BET)];
    Stakes stakes{};
    AreaAmounts& own = stakes[boxesOf(seat).front()];
    own[toInt(BET_AREA_BJ::BET)] = least * kRobotBets[random().range(0, std::ssize(kRobotBets))];
    if (random().unit() < kRobotPairChance) {
        const int area = random().range(toInt(BET_AREA_BJ::PAIR_PP), toInt(BET_AREA_BJ::COUNT));
        own[area] = room_.MinBets_[area];
    }
    placeStakes(seat, stakes);
}

// Robots are not looked at, so betting may close before they have bet. The flag keeps a second
// call from starting the closing phase again.
void BlackjackHouse::hurryIfPeopleHaveDecided() {
    const auto isBetting = [this](int seat) { return isPerson(seat) && seatStates_[seat] == SEAT_STATE::BETTING; };
    if (!bettingIsClosing_ && std::ranges::none_of(takenSeats(), isBetting)) closeBetting();
}

// Decides for the seats that have not: a person plays what is already staked, a robot may still
// bet. If nobody is in, betting starts over instead of a deal.
void BlackjackHouse::closeBetting() {
    bettingIsClosing_ = true;
    bool anyoneIsIn = false;
    for (const int seat : takenSeats()) {
        if (seatStates_[seat] == SEAT_STATE::BETTING) {
            if (isRobot(seat)) robotBets(seat);
            decide(seat);
        }
        anyoneIsIn = anyoneIsIn || seatStates_[seat] == SEAT_STATE::DEAL;
    }
    phase(kClosingSeconds, [this, anyoneIsIn] { anyoneIsIn ? dealFirstCards() : start(); });
}

}  // namespace zelk::practice
