/*
 * Runs the seats, the shoe and the money of a table through its rounds. start either opens the
 * betting or first renews the shoe; when betting has closed, dealRound draws and settles the whole
 * game at once, and the later stages only uncover what is already decided. showResult then pays,
 * records the game and starts the next round. Winnings wait in each seat's owed amount in between,
 * so whatever clears a seat or the round must pay or refund it first.
 */
#include "practice_server/tables/baccarat/baccarat_table.h"

#include "foundation/enums/game_type.h"
#include "games/baccarat/model/baccarat_score.h"
#include "games/baccarat/model/card_phases.h"
#include "practice_server/events/missions.h"
#include "practice_server/events/quests.h"

namespace zelk::practice {
namespace {

using enum TABLE_STATE;

constexpr int kDecks = 8;
// Few enough games are left in front of it to fit the scoreboard.
constexpr int kCardsBehindCut = 26;
constexpr int kFewestEarlierGames = 12;
constexpr int kMostEarlierGames = 45;

constexpr double kBurnSeconds = 6.8;
constexpr double kResultTimeout = 25;
constexpr double kBetweenRounds = 1.5;

// at() checks the index, so an entry beyond the scoreboard's capacity throws instead of writing
// past the end.
void append(SCORE_BOARD_ARRAY& scoreboard, const Coup& coup) {
    scoreboard.Score_Array_.at(scoreboard.Count_++) = coup.scoreboardEntry();
}

}  // namespace

BaccaratTable::BaccaratTable(Server& server, const Entry& entry)
    : Table(server, entry),
      room_(bankedRoom(GAME_TYPE::BACCARAT, entry.table.roomType)),
      super6_(entry.table.super6),
      openType_(entry.table.openType),
      shoe_(server.random(), kDecks, kCardsBehindCut) {
    // An unlisted table begins with an empty scoreboard and leaves the first shuffle to start.
    if (!entry.listed()) return;
    // Its robots have been playing for a while.
    renewShoe();
    for (int games = random().range(kFewestEarlierGames, kMostEarlierGames); games > 0; --games)
        append(scoreboard_, dealCoup(shoe_));
}

void BaccaratTable::onSat(int seat) {
    // Betting that is closing still has the state TS_BETTING, so the flag is needed too. A
    // latecomer waits until startBetting lets him in.
    const bool inTime = state_ == TS_BETTING && !bettingIsClosing_;
    stakes_[seat] = {.state = inTime ? SEAT_STATE::BETTING : SEAT_STATE::WAIT};
    broadcast(SC_JOIN_PLAYER{.SeatInfos_ = seatInfo(seat), .Family_Regi_Info_ = familyTagAt(seat)});
}

// Once the cards are out the outcome is fixed, so nobody gains or loses by going.
void BaccaratTable::onLeaving(int seat) {
    // During betting the stake goes back to the balance. Later it is kept, and pay hands over what
    // the settled game owes. Both must come before the seat's record is cleared, or the amounts
    // would be lost.
    if (state_ == TS_BETTING) stake(seat, {});
    pay(seat);
    stakes_[seat] = {};

    SC_LEAVE_PLAYER notice;
    notice.SeatIndex_ = static_cast<uint8_t>(seat);
    broadcast(notice);
}

void BaccaratTable::onLeft(int seat) {
    // Read before chooseDrivers, which may give the cards to somebody else.
    const bool wasOpening = opener() == seat;
    chooseDrivers();
    // Otherwise the table would wait out the squeeze time for a player who has gone.
    if (wasOpening) revealRest();
    // The one who left may have been the last person still thinking.
    if (state_ == TS_BETTING) hurryIfPeopleHaveDecided();
}

SEAT_INFO BaccaratTable::seatInfo(int seat) const {
    SEAT_INFO info;
    info.SeatIndex_ = static_cast<uint8_t>(seat);
    info.SeatState_ = SEAT_STATE::NONE;
    // sendSync asks for SEAT_COUNT seats, which can be more than this table has; those and the
    // empty ones are reported with the state NONE.
    if (seat >= seatCount() || !isTaken(seat)) return info;

    describe(seat, info);
    info.SeatState_ = stakes_[seat].state;
    info.BetChip_ = stakes_[seat].bets;
    info.GetChip_ = stakes_[seat].wins;
    return info;
}

void BaccaratTable::sendSync(int seat) {
    SC_TABLE_SYNC_DATA sync{.Status_ = state_,
                            .BetLeftTime_ = secondsLeft(),
                            .MyIndex_ = static_cast<uint8_t>(seat),
                            .Player_Driver_ = drivers_[toInt(BET_AREA::BA_PLAYER)],
                            .Banker_Driver_ = drivers_[toInt(BET_AREA::BA_BANKER)],
                            .CurPos_ = shoe_.position(),
                            .ScoreBoard_ = scoreboard_,
                            .RedCardPos_ = Coup::kNoCut};
    for (int other = 0; other < DEFINE_VAL::SEAT_COUNT; ++other) sync.SeatInfos_[other] = seatInfo(other);
    describeFamilies(sync.Family_Regi_Info_);
    // There is no game between clearRound and dealRound, and the fields then keep their defaults.
    if (coup_) {
        sync.WinLoseArea_ = coup_->winningAreas(super6_);
        sync.GameCard_ = coup_->cards;
        sync.RedCardPos_ = coup_->cutBefore;
    }
    // The client holds this entry back until it has shown the result.
    if (cardsAreOut()) append(sync.ScoreBoard_, *coup_);
    send(seat, sync);
}

void BaccaratTable::enter(TABLE_STATE state, int opener, int seconds) {
    state_ = state;
    broadcast(SC_TABLE_STATE{.TableState_ = state, .SeatIndex_ = opener, .GivenTime_ = seconds});
}

void BaccaratTable::start() {
    clearRound();
    stirRobots();
    // A shoe goes on until the cut card is passed. Position 0 means that no card has left it, so
    // it still has to be shuffled and burned.
    if (shoe_.position() > 0 && !shoe_.isPastCut()) {
        startBetting();
        return;
    }
    state_ = TS_CUTTHEDECK;
    // The shoe is renewed before the message is built, so the position sent already counts the
    // burned cards.
    const GAMECARD burnCard = renewShoe();
    broadcast(SC_BURNNING_INFO{.Card_ = burnCard, .CardPos_ = shoe_.position()});
    phase(kBurnSeconds, [this] { startBetting(); });
}

// Ends a round at any point without losing money: a game already dealt is recorded and paid, and
// stakes still open to change are refunded. At TS_RESULT the winnings have been paid, so neither
// applies. clearRound comes last because it forgets stakes and debts alike.
void BaccaratTable::stop() {
    if (cardsAreOut()) finishRound();
    if (state_ == TS_BETTING) {
        for (const int seat : takenSeats()) stake(seat, {});
    }
    clearRound();
}

void BaccaratTable::clearRound() {
    state_ = TS_WAIT;
    stakes_ = {};
    drivers_.fill(kNobody);
    coup_.reset();
}

// Returns the card that said how many to burn.
GAMECARD BaccaratTable::renewShoe() {
    shoe_.shuffle();
    scoreboard_ = {};
    // The first card is burned itself and sets how many more follow it, so a count of 5 takes six
    // cards from the shoe.
    const PlayingCard first = shoe_.burn();
    for (int count = burnCount(first); count > 0; --count) shoe_.burn();
    return {first, CARD_STATE::OPEN};
}

void BaccaratTable::dealRound() {
    coup_ = dealCoup(shoe_);
    SC_RST_GAME result{.GameSeq_ = nextGameNumber("baccarat"),
                       .WinLoseArea_ = coup_->winningAreas(super6_),
                       .Card_ = coup_->cards,
                       .CardPos_ = shoe_.position(),
                       .RedCardPos_ = coup_->cutBefore};
    // Each call fills its own seat's places in the one message, so all seats are settled before it
    // is sent.
    for (const int seat : takenSeats()) settle(seat, result);

    // It carries the cards, so it goes ahead of the deal.
    broadcast(result);
    enter(TS_CARD_DRAW_1);
    phase(dealingSeconds(kOpeningCards), [this] { beginStage(0); });
}

// The client adds the winnings to the money by itself.
void BaccaratTable::settle(int seat, SC_RST_GAME& result) {
    Stake& stake = stakes_[seat];
    // The stake left the balance when it was placed, so wins holds the full return. With 1000 on a
    // winning Player bet, wins is 2000, the net result recorded is 1000, and 2000 plus any level
    // prize is owed.
    stake.wins = coup_->payouts(stake.bets, super6_);
    const int64_t staked = totalOf(stake.bets);
    // A seat that sat the game out records no game and earns no prize.
    const LevelPrize prize = staked > 0 ? recordGame(seat, totalOf(stake.wins) - staked) : LevelPrize{};
    stake.owed = totalOf(stake.wins) + prize.amount;

    const Profile& profile = profileAt(seat);
    result.BetChip_[seat].Chips_ = stake.bets;
    result.GetChip_[seat].Chips_ = stake.wins;
    result.CurChip_[seat] = balanceAt(seat);
    result.Exp_[seat] = profile.exp;
    result.MaxExp_[seat] = profile.expForNextLevel();
    result.Level_[seat] = static_cast<uint8_t>(profile.level);
    result.RewardType_[seat] = prize.type;
    result.LevelUpReward_[seat] = prize.amount;
    result.WinChip_Daily_[seat] = dailyWinAt(seat);
}

void BaccaratTable::finishRound() {
    append(scoreboard_, *coup_);
    for (const int seat : takenSeats()) pay(seat);
}

// Sets the debt to zero as it pays, so a second call, as when a player leaves after the result,
// adds nothing.
void BaccaratTable::pay(int seat) {
    accountAt(seat).earn(entry().table.money, std::exchange(stakes_[seat].owed, 0));
}

void BaccaratTable::showResult() {
    // Must come before the state changes. From TS_RESULT on, sendSync no longer adds the current
    // game to the scoreboard it sends, so the entry has to be in scoreboard_ by then.
    finishRound();
    enter(TS_RESULT);
    // The next round begins 1.5 seconds after the animations are over, or after the 25-second
    // limit if some client does not report.
    awaitAnimations(toInt(TS_RESULT), kResultTimeout, [this] { phase(kBetweenRounds, [this] { start(); }); });

    for (const int seat : takenSeats()) {
        // Bets and wins stay in the seats after payment, until start clears the round.
        const int64_t net = totalOf(stakes_[seat].wins) - totalOf(stakes_[seat].bets);
        letRobotReact(seat, net, SC_BC_RST_EMOTICON::kId);
        if (const int64_t staked = totalOf(stakes_[seat].bets); staked > 0 && isPerson(seat)) {
            const PlayedHand hand{GAME_TYPE::BACCARAT, entry().table.roomType, staked, net,
                                  std::vector<PlayingCard>(coup_->cards.begin(), coup_->cards.end())};
            missionsSawHand(server(), *this, seat, *sessionAt(seat), hand);
            questsSawHand(server(), *sessionAt(seat), hand);
        }
    }
}

}  // namespace zelk::practice
