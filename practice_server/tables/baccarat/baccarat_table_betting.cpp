// Taking bets, and what else a player may ask for before the cards come.

#include <algorithm>

#include "practice_server/tables/baccarat/baccarat_table.h"

namespace zelk::practice {
namespace {

using enum BET_AREA;

constexpr int kBettingSeconds = 20;
constexpr int kShuffleOfferSeconds = 10;
// Lets the last chips be seen before the cards come.
constexpr double kClosingSeconds = 0.6;

// A robot bets 1 to 5 seconds into the betting and decides 1.5 seconds later, so within 6.5 of the
// 20 seconds.
constexpr float kRobotEarliest = 1;
constexpr float kRobotLatest = 5;
constexpr double kRobotDealsAfter = 1.5;
constexpr float kRobotSitsOutChance = 0.1f;
constexpr float kRobotSideBetChance = 0.15f;
// In multiples of an area's minimum.
constexpr auto kRobotStakes = std::to_array<int64_t>({1, 2, 3, 5, 5, 10, 15, 20, 30, 50});

}  // namespace

// Opens the betting to each taken seat, including those that arrived during the last game, and
// gives robots their moments to act. The flags of the previous betting are cleared here, which
// also allows a new shuffle.
void BaccaratTable::startBetting() {
    state_ = TABLE_STATE::TS_BETTING;
    bettingIsClosing_ = false;
    shuffled_ = false;
    phase(kBettingSeconds, [this] { closeBetting(); });

    SC_START_BET notice{.GivenTime_ = kBettingSeconds};
    for (const int seat : takenSeats()) {
        stakes_[seat].state = SEAT_STATE::BETTING;
        notice.CurChip_[seat] = balanceAt(seat);
        notice.CurGem_[seat] = accountAt(seat).gems;
        if (!isRobot(seat)) continue;
        const double moment = random().range(kRobotEarliest, kRobotLatest);
        later(moment, [this, seat] { robotBets(seat); });
        later(moment + kRobotDealsAfter, [this, seat] { decide(seat); });
    }
    broadcast(notice);

    // Only an unlisted table is offered a shuffle; mayShuffle refuses the others as well.
    if (entry().listed()) return;
    SC_BC_POSSIBLE_SHUFFLE offer;
    offer.LeftSec_ = kShuffleOfferSeconds;
    broadcast(offer);
}

template <class Reply>
Reply BaccaratTable::betReply(int seat, BET_RESULT result) const {
    Reply reply;
    reply.Result_ = result;
    reply.SeatIndex_ = static_cast<uint8_t>(seat);
    reply.BetChip_ = stakes_[seat].bets;
    reply.LeftChip_ = balanceAt(seat);
    return reply;
}

// Minimums wait for the deal, because a side bet may be built up from small chips.
BET_RESULT BaccaratTable::check(int seat, const AreaAmounts& bets) const {
    // The bets are the seat's whole new stake, not an addition to the old one. A seat that has
    // decided, or is waiting for the next round, is refused here.
    if (state_ != TABLE_STATE::TS_BETTING || stakes_[seat].state != SEAT_STATE::BETTING)
        return BET_RESULT::FAILED_NOT_STATE;
    for (const BET_AREA area : kBetAreas) {
        // Without Super 6 the area's limit is 0, so any chip on it is refused.
        const int64_t most = area == BA_SUPER6 && !super6_ ? 0 : room_.MaxBets_[toInt(area)];
        if (bets[toInt(area)] < 0 || bets[toInt(area)] > most) return BET_RESULT::FAILED_MIN_MAX;
    }
    if (bets[toInt(BA_PLAYER)] > 0 && bets[toInt(BA_BANKER)] > 0) return BET_RESULT::FAILED_BOTH;
    // Only the difference has to be covered: going from 500 to 800 needs 300 more. Lowering a
    // stake gives a negative number and passes.
    const int64_t more = totalOf(bets) - totalOf(stakes_[seat].bets);
    return more > balanceAt(seat) ? BET_RESULT::FAILED_NOT_ENOUGH_CHIP : BET_RESULT::SUCCEED;
}

bool BaccaratTable::meetsMinimums(const AreaAmounts& bets) const {
    const auto isEnough = [&](BET_AREA area) {
        return bets[toInt(area)] == 0 || bets[toInt(area)] >= room_.MinBets_[toInt(area)];
    };
    // The total must reach the minimum of the Player area, and each area in use must also reach
    // its own.
    return totalOf(bets) >= room_.MinBets_[toInt(BA_PLAYER)] && std::ranges::all_of(kBetAreas, isEnough);
}

// Replaces the seat's stake and moves the difference: from 500 to 800 the balance falls by 300,
// and an empty stake gives everything back. It checks nothing, so amounts from a player must pass
// check first.
void BaccaratTable::stake(int seat, const AreaAmounts& bets) {
    balanceAt(seat) += totalOf(stakes_[seat].bets) - totalOf(bets);
    stakes_[seat].bets = bets;
}

void BaccaratTable::bet(int seat, const CS_BETTING& request) {
    if (const BET_RESULT result = check(seat, request.Betting_); result != BET_RESULT::SUCCEED) {
        send(seat, betReply<SC_RST_BETTING>(seat, result));
        return;
    }
    stake(seat, request.Betting_);
    broadcast(betReply<SC_RST_BETTING>(seat, BET_RESULT::SUCCEED));
    // Drivers follow from the stakes, so they are chosen again after each change.
    chooseDrivers();
}

void BaccaratTable::deal(int seat, const CS_DEAL& request) {
    const bool plays = request.BetType_ == BET_TYPE::DEAL;
    // A pass is treated as an empty stake, so the chips already placed return to the balance.
    const AreaAmounts bets = plays ? request.Betting_ : AreaAmounts{};
    BET_RESULT result = check(seat, bets);
    if (result == BET_RESULT::SUCCEED && plays && !meetsMinimums(bets)) result = BET_RESULT::FAILED_MIN_MAX;
    if (result != BET_RESULT::SUCCEED) {
        send(seat, betReply<SC_RST_DEAL>(seat, result));
        return;
    }
    stake(seat, bets);
    decide(seat);
    hurryIfPeopleHaveDecided();
}

// The seat plays what it has staked, or sits the game out if that is too little.
void BaccaratTable::decide(int seat) {
    // Timers, the player's own request and closeBetting can each lead here; the first to come
    // settles the seat and the rest do nothing.
    if (stakes_[seat].state != SEAT_STATE::BETTING) return;
    const bool plays = meetsMinimums(stakes_[seat].bets);
    // Chips left below the minimum go back before the seat is marked as passing.
    if (!plays) stake(seat, {});
    stakes_[seat].state = plays ? SEAT_STATE::DEAL : SEAT_STATE::PASS;

    auto reply = betReply<SC_RST_DEAL>(seat, BET_RESULT::SUCCEED);
    reply.BetType_ = plays ? BET_TYPE::DEAL : BET_TYPE::PASS;
    broadcast(reply);
    chooseDrivers();
}

// Nobody waits for a robot.
void BaccaratTable::hurryIfPeopleHaveDecided() {
    const auto isThinking = [this](int seat) { return isPerson(seat) && stakes_[seat].state == SEAT_STATE::BETTING; };
    // Closing runs once. A second call would set the closing time going again.
    if (bettingIsClosing_ || std::ranges::any_of(takenSeats(), isThinking)) return;
    closeBetting();
}

void BaccaratTable::closeBetting() {
    // Set first, so a player who sits down from now on waits for the next round although the state
    // is still TS_BETTING.
    bettingIsClosing_ = true;
    for (const int seat : takenSeats()) {
        // A robot whose moment has not come yet still gets to bet before its seat is decided.
        if (isRobot(seat)) robotBets(seat);
        decide(seat);
    }
    phase(kClosingSeconds, [this] { dealRound(); });
}

void BaccaratTable::chooseDrivers() {
    for (const BET_AREA side : {BA_PLAYER, BA_BANKER}) {
        const int driver = driverFor(side);
        // Tells the table only about a change. The exchange stores the new driver in either case.
        if (std::exchange(drivers_[toInt(side)], driver) != driver)
            broadcast(SC_DRIVER_CHANGE{.SeatIndex_ = driver, .BetType_ = side});
    }
}

// The highest bet opens a side's cards, but any person goes before a robot.
int BaccaratTable::driverFor(BET_AREA side) const {
    if (openType_ == CARD_OPEN_TYPE::AUTO) return kNobody;
    // Pairs compare their first part first, so a person with 100 goes before a robot with 5000.
    // The amount decides only between two of a kind.
    const auto claim = [&](int seat) { return std::pair(isPerson(seat), stakes_[seat].bets[toInt(side)]); };
    int driver = kNobody;
    for (const int seat : takenSeats()) {
        // Seats without a bet on the side have no claim, and on equal claims the seat met first
        // stays driver.
        if (claim(seat).second > 0 && (driver == kNobody || claim(seat) > claim(driver))) driver = seat;
    }
    return driver;
}

void BaccaratTable::robotBets(int seat) {
    // Called at the robot's own moment and again when betting closes, so a robot that has already
    // bet or decided is left alone.
    if (stakes_[seat].state != SEAT_STATE::BETTING || totalOf(stakes_[seat].bets) > 0) return;
    if (random().unit() < kRobotSitsOutChance) return;

    CS_BETTING request;
    // The upper end is not included, so this picks Player or Banker, and one robot does not bet on
    // both.
    const int side = random().range(toInt(BA_PLAYER), toInt(BA_BANKER) + 1);
    request.Betting_[side] = room_.MinBets_[side] * kRobotStakes[random().range(0, std::ssize(kRobotStakes))];
    for (const BET_AREA area : {BA_TIE, BA_SUPER6, BA_PP, BA_BP}) {
        const bool offered = area != BA_SUPER6 || super6_;
        if (offered && random().unit() < kRobotSideBetChance)
            request.Betting_[toInt(area)] = room_.MinBets_[toInt(area)];
    }
    // Goes through the same checks as a player's bet; if the stake exceeds a maximum or the
    // balance, nothing is placed.
    bet(seat, request);
}

// Only a player who has the table alone may change how cards are opened.
void BaccaratTable::changeOpenType(int seat, const CS_CHANGE_OPEN_TYPE& request) {
    const bool known = request.OpenType_ >= CARD_OPEN_TYPE::AUTO && request.OpenType_ <= CARD_OPEN_TYPE::SQUEEZE;
    if (known && !entry().listed() && !cardsAreOut()) openType_ = request.OpenType_;
    // The reply carries the type in force, so after a refusal the client learns which one still
    // applies.
    send(seat, SC_RST_CHANGE_OPEN_TYPE{.OpenType_ = openType_});
    // Turning automatic opening on or off removes or brings back the drivers.
    if (state_ == TABLE_STATE::TS_BETTING) chooseDrivers();
}

RESULT_SHUFFLE_TYPE BaccaratTable::mayShuffle() const {
    if (entry().listed()) return RESULT_SHUFFLE_TYPE::RST_FAILED_AUTH;
    if (state_ != TABLE_STATE::TS_BETTING || shuffled_) return RESULT_SHUFFLE_TYPE::RST_FAILED_AGAIN;
    if (bettingIsClosing_) return RESULT_SHUFFLE_TYPE::RST_FAILED_SOMEONEDEAL;
    // One second is added to the offer's 10: with 9 seconds left 11 have gone and the shuffle is
    // allowed, with 8 left it is too late.
    const bool inTime = kBettingSeconds - secondsLeft() <= kShuffleOfferSeconds + 1;
    return inTime ? RESULT_SHUFFLE_TYPE::RST_SUCCEED : RESULT_SHUFFLE_TYPE::RST_FAILED_TIME;
}

void BaccaratTable::shuffle(int seat, const CS_BC_REQ_SHUFFLE& request) {
    SC_BC_RESULT_SHUFFLE reply;
    reply.Result_ = mayShuffle();
    reply.ShuffleType_ = request.ShuffleType_;
    send(seat, reply);
    if (reply.Result_ != RESULT_SHUFFLE_TYPE::RST_SUCCEED) return;

    shuffled_ = true;
    // A full shuffle starts a new shoe, so the old games leave the scoreboard. The other kind
    // mixes only the cards still to come and keeps the scoreboard.
    if (request.ShuffleType_ == SHUFFLE_TYPE::ST_ALL) {
        shoe_.shuffle();
        scoreboard_ = {};
    } else {
        shoe_.shuffleRemaining();
    }
}

}  // namespace zelk::practice
