/*
 * Carries a Blackjack table from round to round. start clears what is left of the last round,
 * shuffles if the shoe is past its cut and opens the betting; showResult pays the winnings and
 * leads back to start. state_ decides what happens when a player sits down, leaves, asks to
 * shuffle or needs a sync. round_ holds the stakes as well as the cards, so it may be cleared only
 * after they are settled or given back.
 */
#include "practice_server/tables/blackjack/blackjack_house.h"

#include "foundation/enums/game_type.h"
#include "practice_server/events/missions.h"
#include "practice_server/events/quests.h"

namespace zelk::practice {
namespace {

using enum TABLE_STATE_BJ;

// A quarter of the shoe is never dealt.
constexpr int kCardsBehindCutPerDeck = Shoe::kDeckSize / 4;
constexpr int kMostEarlierRoundsPerDeck = 2;
// Stands in for the dealer's first card until the result; being fixed, it says nothing about the
// real one.
constexpr PlayingCard kHoleCard{.Shape_ = 1, .Number_ = 1};

// allow(15, ...) runs for 16 seconds, while sendSync reports one second less than is left, so the
// client's clock ends first.
constexpr int kGraceSeconds = 1;
constexpr double kShuffleSeconds = 2.5;
constexpr double kResultTimeout = 35;
constexpr double kBetweenRounds = 0.5;

}  // namespace

BlackjackHouse::BlackjackHouse(Server& server, const Entry& entry, Notices notices, int bettingSeconds)
    : Table(server, entry),
      room_(bankedRoom(GAME_TYPE::BLACKJACK, entry.table.roomType)),
      notices_(notices),
      bettingSeconds_(bettingSeconds),
      shoe_(server.random(), entry.table.decks, entry.table.decks * kCardsBehindCutPerDeck) {
    if (entry.listed()) playEarlierRounds();
}

// A listed table's robots have been playing for a while.
void BlackjackHouse::playEarlierRounds() {
    // Runs inside the constructor, where ownerOf and the tell functions are still pure virtual, so
    // nothing called from here may use them. No account is touched either. Six decks give between
    // 6 and 12 rounds.
    const int decks = entry().table.decks;
    for (int rounds = random().range(decks, decks * kMostEarlierRoundsPerDeck); rounds > 0; --rounds) {
        for (int box = 0; box < kBoxCount; ++box) round_.setStakes(box, {room_.MinBets_.front()});
        round_.dealFirstCards(shoe_);
        while (round_.turn()) round_.play(round_.advice(0), shoe_);
        round_.finish(shoe_);
        noteRound();
        round_ = {};
    }
}

std::vector<int> BlackjackHouse::boxesOf(int seat) const {
    std::vector<int> boxes;
    for (int box = 0; box < kBoxCount; ++box) {
        if (ownerOf(box) == seat) boxes.push_back(box);
    }
    return boxes;
}

std::vector<PlayingCard> BlackjackHouse::cardsOf(int seat) const {
    std::vector<PlayingCard> cards(round_.dealer().GameCards_.begin(), round_.dealer().GameCards_.end());
    for (const int box : boxesOf(seat)) {
        for (int hand = 0; hand < round_.box(box).GetHandCount(); ++hand) {
            const auto& dealt = round_.box(box).GetHand(hand).GameCards_;
            cards.insert(cards.end(), dealt.begin(), dealt.end());
        }
    }
    return cards;
}

int64_t BlackjackHouse::stakedBy(int seat) const {
    int64_t total = 0;
    for (const int box : boxesOf(seat)) total += round_.box(box).Get_TotalBet();
    return total;
}

int64_t BlackjackHouse::winOf(const BlackjackRound& round, const std::vector<int>& boxes) {
    int64_t total = 0;
    for (const int box : boxes) total += round.box(box).Get_TotalGet();
    return total;
}

void BlackjackHouse::onSat(int seat) {
    seatStates_[seat] = state_ == BETTING && !bettingIsClosing_ ? SEAT_STATE::BETTING : SEAT_STATE::WAIT;
}

// Whoever goes in the middle of a round stands, against the cards that the dealer would draw now.
void BlackjackHouse::onLeaving(int seat) {
    if (state_ == BETTING) {
        stake(seat, {});
    } else if (state_ > BETTING && state_ < RESULT) {
        // The dealer's draw is played out on copies of the round and the shoe, so the leaver can
        // be paid now while the others' cards stay as they were. From RESULT on nothing is paid
        // here, since showResult has done it.
        BlackjackRound ended = round_;
        Shoe spare = shoe_;
        ended.finish(spare);
        accountAt(seat).earn(entry().table.money, winOf(ended, boxesOf(seat)));
    }
    // Worked out before the boxes are cleared, as the turn is looked up in the round; onLeft reads
    // it afterwards to move the turn on.
    hadTurn_ = state_ == CHOOSE_USER_ACTION && ownerOf(round_.turn().value().box) == seat;
    for (const int box : boxesOf(seat)) {
        round_.clear(box);
        asked_[box] = false;
    }
}

void BlackjackHouse::onLeft(int) {
    if (state_ == BETTING) {
        hurryIfPeopleHaveDecided();
    } else if (state_ == CHOOSE_SURRENDER) {
        goOnIfAnswered();
    } else if (hadTurn_) {
        nextTurn();
    }
}

// With 1000 chips and a stake of 100 the account holds 900; during the betting the record says
// 1000 again.
SEAT_INFO_BJ BlackjackHouse::seatInfo(int seat) const {
    SEAT_INFO_BJ info;
    info.SeatIndex_ = static_cast<uint8_t>(seat);
    info.SeatState_ = SEAT_STATE::NONE;
    if (!isSeated(seat)) return info;

    describe(seat, info);
    info.SeatState_ = seatStates_[seat];
    // The client takes this for the balance, from which it subtracts stakes that can still be changed.
    if (state_ == BETTING) info.CurChip_ += stakedBy(seat);
    return info;
}

void BlackjackHouse::sendSync(int seat) {
    blackjack::RoundSync sync{.Status_ = state_,
                              .BetLeftTime_ = std::max(1, secondsLeft() - kGraceSeconds),
                              .DealerHandState_ = round_.dealer().HAND_STATE_BJ_};
    // Outside this state turn() may be empty, and value() would throw.
    if (state_ == CHOOSE_USER_ACTION) {
        const auto [box, hand] = round_.turn().value();
        sync.CurActionIndex_ = static_cast<uint8_t>(box);
        sync.CurHandIndex_ = static_cast<uint8_t>(hand);
    }
    std::ranges::copy(round_.dealer().GameCards_, sync.DealerHand_.begin());
    if (state_ != RESULT && round_.dealer().CardCount() > 0) sync.DealerHand_.front() = kHoleCard;
    for (int box = 0; box < kBoxCount; ++box) {
        sync.GameInfos_[box] = round_.describe(box);
        sync.SelectingInsEven_[box] = asked_[box];
    }

    send(seat, shoeStatus(), notices_.shoe);
    tellSync(seat, sync);
    send(seat, history_, notices_.history);
    send(seat, missions(), notices_.missions);
    if (state_ != BETTING) return;
    for (const int other : takenSeats()) {
        if (stakedBy(other) > 0) tellStakes(other, BET_RESULT::SUCCEED);
    }
}

void BlackjackHouse::allow(int decisionSeconds, std::function<void()> atEnd) {
    phase(decisionSeconds + kGraceSeconds, std::move(atEnd));
}

void BlackjackHouse::start() {
    stop();
    stirRobots();
    if (!shoe_.isPastCut()) {
        startBetting();
        return;
    }
    state_ = SHUFFLE;
    broadcast(PacketBase2_S{}, notices_.burn);
    broadcast(PacketBase2_S{}, notices_.cut);
    renewShoe();
    broadcast(blackjack::ShuffleReply{}, notices_.shuffled);
    phase(kShuffleSeconds, [this] { startBetting(); });
}

// stakedBy reads round_, so the refund has to come before the reset. After RESULT the stakes are
// settled though still in round_, and a refund would pay them twice. A second call finds no stakes
// and adds nothing.
void BlackjackHouse::stop() {
    // Only robots can still have a stake in an unfinished round.
    if (state_ != RESULT) {
        for (const int seat : takenSeats()) balanceAt(seat) += stakedBy(seat);
    }
    state_ = WAIT;
    round_ = {};
    asked_ = {};
    seatStates_.fill(SEAT_STATE::WAIT);
}

void BlackjackHouse::renewShoe() {
    shoe_.shuffle();
    history_ = {};
    broadcast(shoeStatus(), notices_.shoe);
}

blackjack::ShoeStatus BlackjackHouse::shoeStatus() const {
    return {.Deck_ = entry().table.decks, .Total_ = shoe_.size(), .CardPos_ = shoe_.position()};
}

// The first reason that applies is the answer, so a second person at the table is refused before
// the state is looked at.
RESULT_SHUFFLE_TYPE BlackjackHouse::mayShuffle() const {
    if (peopleCount() > 1) return RESULT_SHUFFLE_TYPE::RST_FAILED_AUTH;
    if (state_ != BETTING || !shuffleOffered_) return RESULT_SHUFFLE_TYPE::RST_FAILED_TIME;
    if (shuffled_) return RESULT_SHUFFLE_TYPE::RST_FAILED_AGAIN;
    return bettingIsClosing_ ? RESULT_SHUFFLE_TYPE::RST_FAILED_SOMEONEDEAL : RESULT_SHUFFLE_TYPE::RST_SUCCEED;
}

void BlackjackHouse::shuffle(int seat, const banked::ShuffleRequest& request) {
    const blackjack::ShuffleReply reply{.Result_ = mayShuffle(), .ShuffleType_ = request.ShuffleType_};
    if (reply.Result_ == RESULT_SHUFFLE_TYPE::RST_SUCCEED) {
        shuffled_ = true;
        // This type keeps the history along with the shoe; any other starts a new shoe and clears
        // the history.
        if (request.ShuffleType_ == SHUFFLE_TYPE::ST_LEFTCOUNT) {
            shoe_.shuffleRemaining();
        } else {
            renewShoe();
        }
    }
    send(seat, reply, notices_.shuffled);
}

// A box counts with its first hand only, so its further hands are left out. at() throws if the
// list is full; renewShoe sets the index back.
void BlackjackHouse::noteRound() {
    const size_t index = history_.CurGameIndex_++;
    history_.History_Dealer_.Numberlist_.at(index) = round_.dealer().score();
    for (int box = 0; box < kBoxCount; ++box) {
        history_.History_Player_[box].Numberlist_.at(index) = round_.box(box).GetHand(0).score();
    }
}

void BlackjackHouse::showResult() {
    // Set first: from here on neither onLeaving nor stop gives out money for this round.
    state_ = RESULT;
    blackjack::RoundResult result = round_.finish(shoe_);
    result.GameSeq_ = nextGameNumber("blackjack");
    noteRound();
    awaitAnimations(toInt(RESULT), kResultTimeout, [this] { phase(kBetweenRounds, [this] { start(); }); });

    Prizes prizes{};
    for (const int seat : takenSeats()) {
        if (stakedBy(seat) == 0) continue;
        // won includes the stake, which left the account when it was placed. For a stake of 100
        // and 200 won, recordGame gets +100 and the account 200 plus the prize.
        const int64_t won = winOf(round_, boxesOf(seat));
        prizes[seat] = recordGame(seat, won - stakedBy(seat));
        accountAt(seat).earn(entry().table.money, won + prizes[seat].amount);
        if (isPerson(seat)) {
            const PlayedHand hand{entry().game, entry().table.roomType, stakedBy(seat), won - stakedBy(seat),
                                  cardsOf(seat)};
            missionsSawHand(server(), *this, seat, *sessionAt(seat), hand);
            questsSawHand(server(), *sessionAt(seat), hand);
        }
    }
    // Comes after the payments, so the chips shown include them; a box without a seated player
    // shows 0.
    for (int box = 0; box < kBoxCount; ++box) result.ResultChip_[box].LeftChip_ = chipsAt(ownerOf(box));
    tellResult(result, prizes);
}

}  // namespace zelk::practice
