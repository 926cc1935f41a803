/*
 * Plays Hold'em hands as a chain of timed steps: start waits for two ready seats, beginHand asks
 * the blinds, deal gives the cards, and startRound, askTurn, take and afterBet go round until
 * endRound gathers the bets. nextStreet then opens a new round, or showdown and finishHand pay the
 * pots and betweenHands begins again. People, robots and timeouts act through the same methods. A
 * bet moves chips from a seat's stack into both its round and its total: round is cleared with
 * each street, total once the pots are paid.
 */
#include "practice_server/tables/holdem/holdem_table.h"

#include <algorithm>
#include <numeric>

#include "games/holdem/model/hand_odds.h"
#include "lobby/etc/etc_records.h"
#include "practice_server/lobby/rooms.h"
#include "practice_server/tables/tables.h"

namespace zelk::practice {
namespace {

using enum HD_TABLE_STATE;

constexpr uint8_t kCountSeconds = 3;
constexpr uint8_t kBuyInSeconds = 20;
constexpr uint8_t kBlindSeconds = 10;
constexpr uint8_t kTurnSeconds = 15;
constexpr uint8_t kShowSeconds = 8;
constexpr double kLonelySeconds = 3;
// Added to the time that clients are told, so an answer sent at the last moment still counts: a
// turn shown as 15 seconds ends after 16.
constexpr double kGrace = 1;
constexpr double kRobotBlind = 0.5;
constexpr double kAfterDeal = 3;
constexpr double kAfterPots = 2.5;
constexpr double kAfterFlop = 5.2;
constexpr double kAfterTurn = 4.2;
constexpr double kAfterRiver = 5.2;
constexpr double kBetweenTurns = 0.6;
constexpr double kResultTimeout = 20;
constexpr double kBetweenHands = 1;
constexpr float kRobotThinksFrom = 1;
constexpr float kRobotThinksUntil = 2.5f;
// Seat indexes are sent unsigned, so no dealer or no seat to act needs a value of its own.
constexpr uint8_t kNobody = 0xFF;

odds::CardSet cardSetOf(const PlayingCard& card) {
    // The odds code ranks from 0 for a two, so a ten becomes 8. The ace goes to the top rank
    // instead of below the two.
    const int rank = card.Number_ == PlayingCard::kAce ? odds::kRankCount - 1 : card.Number_ - 2;
    return odds::cardAt(rank, card.Shape_);
}

}  // namespace

HoldemTable::HoldemTable(Server& server, const Entry& entry)
    : Table(server, entry), room_(holdemRoom(entry.table.roomType)), shoe_(server.random(), 1) {
    // The table's help lists the prizes of the three greatest hands, so each of them has one.
    constexpr std::array kMissionHands{HandClass::FLUSH, HandClass::FULL_HOUSE, HandClass::FOUR_OF_A_KIND,
                                       HandClass::STRAIGHT_FLUSH, HandClass::ROYAL_STRAIGHT_FLUSH};
    for (size_t i = 0; i < kMissionHands.size(); ++i) {
        // The prizes rise by ten big blinds a hand: with a big blind of 100, from 1,000 for a
        // flush to 5,000 for a royal flush.
        missions_.MissionData_[i] = {.Hand_ = kMissionHands[i],
                                     .RewardType_ = entry.table.money,
                                     .RewardValue_ = room_.BB_ * static_cast<int64_t>(10 * (i + 1))};
    }
}

int64_t HoldemTable::chipsInPlay() const {
    int64_t chips = 0;
    // The round's bets are already part of total, so adding them too would count them twice.
    for (const Seat& seat : seats_) chips += seat.stack + seat.total;
    return chips;
}

bool HoldemTable::mayPlay(int seat) const {
    const Seat& s = seats_[seat];
    // A whole big blind is asked for, so that a seat dealt in can post either blind in full.
    return isTaken(seat) && s.boughtIn && !s.watching && !s.sittingOut && s.stack >= room_.BB_;
}

std::vector<int> HoldemTable::playingSeats() const {
    std::vector<int> seats;
    for (int seat = 0; seat < seatCount(); ++seat) {
        // A seat that folds stays among the playing seats; liveSeats leaves it out. Use this for
        // who was dealt in, the other for who can still win.
        if (seats_[seat].playing) seats.push_back(seat);
    }
    return seats;
}

std::vector<int> HoldemTable::liveSeats() const {
    std::vector<int> seats;
    for (int seat = 0; seat < seatCount(); ++seat) {
        if (isLive(seat)) seats.push_back(seat);
    }
    return seats;
}

int HoldemTable::actorCount() const {
    // Counts those who can still bet. At one or none there is nobody to answer a bet, which
    // pricesFor, startRound, afterBet and endRound all test.
    return static_cast<int>(std::ranges::count_if(liveSeats(), [this](int seat) { return !seats_[seat].allIn; }));
}

int64_t HoldemTable::potTotal() const {
    int64_t pot = 0;
    // Folded seats and those whose player has left are counted too: their chips stay in the pot.
    for (const Seat& seat : seats_) pot += seat.total;
    return pot;
}

int64_t HoldemTable::highest() const {
    int64_t most = 0;
    // A bet still has to be matched after its seat has folded or left, so no seat is passed over.
    for (const Seat& seat : seats_) most = std::max(most, seat.round);
    return most;
}

HD_SEAT_STATE HoldemTable::seatState(int seat) const {
    const Seat& s = seats_[seat];
    // The order matters: an unopened or watching seat looks empty to the others whatever else is
    // set, and a missing buy-in comes before sitting out.
    if (!isTaken(seat) || s.watching || !s.opened) return HD_SEAT_STATE::NONE;
    if (!s.boughtIn) return HD_SEAT_STATE::NOT_BUYIN;
    if (s.sittingOut) return HD_SEAT_STATE::SIT_OUT;
    if (s.sitOutReserved) return HD_SEAT_STATE::RESERVATION;
    return HD_SEAT_STATE::JOINED_TABLE;
}

HD_SEAT_INFO HoldemTable::seatInfo(int seat) const {
    HD_SEAT_INFO info;
    info.SeatIndex_ = static_cast<uint8_t>(seat);
    info.SeatState_ = seatState(seat);
    if (info.SeatState_ == HD_SEAT_STATE::NONE) return info;
    describe(seat, info);
    // describe is handed the whole record, so the state is written again after it. The chips shown
    // are those at the table, not the account's.
    info.SeatState_ = seatState(seat);
    info.CurChip_ = seats_[seat].stack;
    return info;
}

HD_POCKET_CARD HoldemTable::cardsSeenBy(int seat, int viewer) const {
    HD_POCKET_CARD seen;
    const Seat& s = seats_[seat];
    // Hidden cards are still sent as cards, face down, so a viewer sees that the seat holds a
    // hand. `shown` opens it to everyone.
    const bool open = seat == viewer || s.shown;
    for (size_t i = 0; i < s.cards.size() && i < seen.Cards_.size(); ++i)
        seen.Cards_[i] =
            open ? s.cards[i] : PlayingCard{.Shape_ = PlayingCard::kHidden, .Number_ = PlayingCard::kHidden};
    return seen;
}

SC_HD_POT_INFO HoldemTable::potNotice() const {
    PerHoldemSeat<int64_t> invested{};
    PerHoldemSeat<bool> live{};
    for (int seat = 0; seat < kSeats; ++seat) {
        // The current round's bets are not yet in a pot: a seat with 300 in the hand, 100 of it
        // this round, counts for 200 here. TotalPot_ below has them all.
        invested[seat] = seats_[seat].total - seats_[seat].round;
        live[seat] = isLive(seat);
    }
    SC_HD_POT_INFO notice;
    const std::vector<holdem::Pot> pots = holdem::potsOf(invested, live);
    for (const holdem::Pot& pot : pots) {
        // Pots beyond what the record can hold are left off the list, though their chips are still
        // in the total.
        if (notice.PotCount_ >= DEFINE_VAL::MAX_POT_COUNT) break;
        notice.PotInfos_[notice.PotCount_] = {.Priority_ = notice.PotCount_, .PotChip_ = pot.chips};
        ++notice.PotCount_;
    }
    notice.TotalPot_ = potTotal();
    return notice;
}

// Seats and money

// The result says nothing of a level's prize: it reaches the account, and the person hears of it as a bonus.
void HoldemTable::payPrize(int seat, const LevelPrize& prize) {
    const REWARD_TYPE money = entry().table.money;
    // The person is told only of a prize that the account has taken.
    if (prize.amount <= 0 || !accountAt(seat).earn(money, prize.amount)) return;
    if (Session* session = sessionAt(seat)) {
        constexpr uint8_t kPlainBonus = 1;
        session->send(SC_RECEIVE_BONUS{.Reason_ = kPlainBonus, .Data_ = {money, prize.amount, balanceAt(seat)}});
    }
}

// A robot sits down with chips; a person's seat is told of after its sync, which comes first.
void HoldemTable::onSat(int seat) {
    // Nothing of the last occupant may carry over, neither chips nor flags.
    seats_[seat] = {};
    if (!isRobot(seat)) return;
    // A robot brings the middle of the range, or its whole balance if that is less: limits of
    // 2,000 and 10,000 give 6,000.
    const int64_t amount = std::min(balanceAt(seat), (room_.MinBuyIn_ + room_.MaxBuyIn_) / 2);
    if (amount >= room_.MinBuyIn_) {
        balanceAt(seat) -= amount;
        seats_[seat].stack = amount;
        seats_[seat].boughtIn = true;
    }
    seats_[seat].opened = true;
    SC_HD_RST_OPEN_SEAT opened;
    opened.UserInfo_[0] = seatInfo(seat);
    opened.Family_Regi_Info_[0] = familyTagAt(seat);
    broadcast(opened);
}

void HoldemTable::openSeat(int seat, const CS_HD_OPEN_SEAT& /*request*/) {
    // A person has a seat from the moment of entering: this takes it back after leaving it.
    Seat& s = seats_[seat];
    // A seat with chips at the table is already in use; one that is only watching, or has not
    // bought in, goes on to the offer.
    if (!s.watching && s.boughtIn) {
        send(seat, SC_HD_RST_OPEN_SEAT{.Result_ = HD_SEAT_OPEN_RESULT::OCCUPIED});
        return;
    }
    s.watching = false;
    SC_HD_RST_OPEN_SEAT opened;
    opened.UserInfo_[0] = seatInfo(seat);
    opened.Family_Regi_Info_[0] = familyTagAt(seat);
    broadcast(opened);
    askBuyIn(seat);
}

void HoldemTable::askBuyIn(int seat) {
    // The stack counts toward the room's maximum: with a maximum of 10,000, a stack of 4,000 and
    // enough on the account, 6,000 may be added.
    const int64_t most = std::min(room_.MaxBuyIn_ - seats_[seat].stack, balanceAt(seat));
    SC_HD_RST_BUYIN_INFO info{
        .DecideSec_ = kBuyInSeconds, .BuyInChip_Min_ = room_.MinBuyIn_, .BuyInChip_Max_ = std::max<int64_t>(most, 0)};
    info.Result_ = most >= room_.MinBuyIn_ ? HD_BUYIN_INFO_RESULT::POSSIBLE : HD_BUYIN_INFO_RESULT::UNDER_MIN;
    send(seat, info);
}

void HoldemTable::buyIn(int seat, const CS_HD_BUYIN& request) {
    // Chips may not be added in the middle of one's own hand. A seat that has folded is no longer
    // live and may buy in.
    if (handIsOn() && isLive(seat)) {
        send(seat, SC_HD_RST_BUYIN{.Result_ = HD_BUYIN_RESULT::FAILED_IN_PLAY});
        return;
    }
    // Worked out again and not taken from the offer, as the balance may have changed since.
    const int64_t most = std::min(room_.MaxBuyIn_ - seats_[seat].stack, balanceAt(seat));
    if (request.BuyInAmount_ < room_.MinBuyIn_ || request.BuyInAmount_ > most) {
        send(seat, SC_HD_RST_BUYIN{.Result_ = HD_BUYIN_RESULT::FAILED_CHIP});
        return;
    }
    buyInFor(seat, request.BuyInAmount_, false);
}

void HoldemTable::buyInFor(int seat, int64_t amount, bool /*unasked*/) {
    Seat& s = seats_[seat];
    // The amount is not checked here: both callers have held it to the balance and the room's
    // minimum.
    balanceAt(seat) -= amount;
    s.stack += amount;
    s.boughtIn = true;
    SC_HD_RST_BUYIN bought{.Result_ = HD_BUYIN_RESULT::SUCCEED,
                           .SeatIndex_ = static_cast<uint8_t>(seat),
                           .BuyInChip_ = amount,
                           .ResultTableChip_ = s.stack,
                           .ResultGameMoney_ = balanceAt(seat)};
    broadcast(bought);
}

void HoldemTable::setAutoRebuy(int seat, const CS_HD_SET_AUTOREBUY& request) {
    const int64_t amount = request.AutoBuyInAmount_;
    // Off, or an amount within the room's range.
    seats_[seat].autoRebuy = amount >= room_.MinBuyIn_ && amount <= room_.MaxBuyIn_ ? amount : 0;
    // The reply carries what was kept, so an amount outside the range comes back as 0, which means
    // off.
    send(seat, SC_HD_RST_SET_AUTOREBUY{.AutoBuyInAmount_ = seats_[seat].autoRebuy});
}

void HoldemTable::reserveSitOut(int seat, const CS_HD_SIT_OUT_RESERVE& request) {
    if (request.Option_ > 1) return;
    seats_[seat].sitOutReserved = request.Option_ == 1;
    send(seat, SC_HD_RST_SIT_OUT_RESERVE{.Option_ = request.Option_});
}

// During the own hand sitting out waits for its end.
void HoldemTable::sitOut(int seat) {
    if (handIsOn() && isLive(seat)) {
        // The reservation is taken up by betweenHands.
        reserveSitOut(seat, CS_HD_SIT_OUT_RESERVE{.Option_ = 1});
        return;
    }
    seats_[seat].sittingOut = true;
    seats_[seat].sitOutReserved = false;
    broadcast(SC_HD_RST_SIT_OUT{.SeatIndex_ = static_cast<uint8_t>(seat)});
}

void HoldemTable::imBack(int seat) {
    Seat& s = seats_[seat];
    // The same bound as in mayPlay: with less, the seat would be back but never dealt in.
    if (s.stack < room_.BB_) {
        send(seat, SC_HD_RST_IM_BACK{.SeatIndex_ = static_cast<uint8_t>(seat), .Result_ = HD_IMBACK_RESULT::NO_CHIP});
        return;
    }
    s.sittingOut = false;
    broadcast(SC_HD_RST_IM_BACK{.SeatIndex_ = static_cast<uint8_t>(seat), .Result_ = HD_IMBACK_RESULT::SUCCEED});
}

// The chips go back to the account; the player watches on.
void HoldemTable::leaveSeat(int seat) {
    // The stack cannot be taken out from under a hand it still plays in.
    if (handIsOn() && isLive(seat)) {
        send(seat, SC_HD_RST_LEAVE_SEAT{.Result_ = HD_SEAT_LEAVE_RESULT::PLAYING});
        return;
    }
    Seat& s = seats_[seat];
    // The exchange empties the stack as it credits the account, so the chips are never in both
    // places.
    balanceAt(seat) += std::exchange(s.stack, 0);
    s.boughtIn = false;
    s.watching = true;
    s.sittingOut = s.sitOutReserved = false;
    broadcast(SC_HD_RST_LEAVE_SEAT{.Result_ = HD_SEAT_LEAVE_RESULT::SUCCEED, .SeatIndex_ = static_cast<uint8_t>(seat)});
}

// What a leaver put in stays in the pot; the stack goes back to the account.
void HoldemTable::onLeaving(int seat) {
    Seat& s = seats_[seat];
    if (handIsOn() && isLive(seat)) {
        // The leaver stops being live before the pots are worked out, and its loss is recorded now
        // because finishHand records only live seats.
        s.folded = true;
        payPrize(seat, recordGame(seat, -s.total));
    }
    // Only the stack goes back; total is left alone, so the bets stay in the pot.
    balanceAt(seat) += std::exchange(s.stack, 0);
    s.boughtIn = false;
    broadcast(SC_HD_RST_LEAVE_SEAT{.Result_ = HD_SEAT_LEAVE_RESULT::SUCCEED, .SeatIndex_ = static_cast<uint8_t>(seat)});
}

void HoldemTable::onLeft(int seat) {
    // Its chips in the pot stay there until the result; the rest of the seat is forgotten.
    const int64_t total = seats_[seat].total;
    const int64_t round = seats_[seat].round;
    seats_[seat] = {};
    seats_[seat].total = total;
    seats_[seat].round = round;
    if (!handIsOn()) return;
    if (state_ == BLIND) {
        // The reset has cleared `playing`, so the leaver is no longer counted here.
        if (playingSeats().size() < 2) return cancelHand();
        const auto asked = std::ranges::find(blinds_, seat, &std::pair<int, HD_BETTYPE>::first);
        // If the leaver was the one being asked, the next blind is asked; after the last one
        // askBlind deals.
        if (actor_ == seat && asked != blinds_.end()) askBlind(static_cast<size_t>(asked - blinds_.begin()) + 1);
        return;
    }
    // The pending answers or their timeout end the showdown without any help from here.
    if (state_ == SHOWDOWN) return;
    if (liveSeats().size() <= 1) {
        phase(kBetweenTurns, [this] { endRound(); });
    } else if (actor_ == seat) {
        // The turn passes on just as after a bet. If another seat was to act, its turn simply goes
        // on.
        afterBet(seat);
    }
}

void HoldemTable::sendSync(int seat) {
    SC_HD_SYNC_DATA sync;
    sync.TableState_ = state_;
    sync.AutoRebuyChip_ = seats_[seat].autoRebuy;
    sync.DealerIndex_ = dealer_ < 0 ? kNobody : static_cast<uint8_t>(dealer_);
    for (int other = 0; other < kSeats; ++other) {
        // The record has room for every seat of the largest table; places beyond this one's count
        // are sent empty but numbered.
        sync.SeatInfos_[other] = other < seatCount() ? seatInfo(other) : HD_SEAT_INFO{};
        sync.SeatInfos_[other].SeatIndex_ = static_cast<uint8_t>(other);
    }
    describeFamilies(sync.Family_Regi_Info_);
    send(seat, sync);
    send(seat, missions_);
    // Relies on the order of the states: the streets, the showdown and the result lie between
    // these two.
    if (state_ >= PRE_FLOP && state_ <= RESULT) {
        // The pots first: they zero the round bets, which the hand's sync then gives.
        send(seat, potNotice());
        SC_HD_SYNC_DATA_GAME game;
        game.GameSeq_ = gameSeq_;
        for (int other = 0; other < seatCount(); ++other) {
            if (!seats_[other].playing) continue;
            game.PlayState_[other] = seats_[other].play;
            game.RoundBet_[other] = seats_[other].round;
            // Other hands come face down unless they have been shown, so a sync reveals nothing
            // new.
            game.PocketCard_[other] = cardsSeenBy(other, seat);
        }
        std::ranges::copy(board_, game.CommunityCard_.begin());
        game.ActionUser_ = actor_ < 0 ? kNobody : static_cast<uint8_t>(actor_);
        game.LeftSec_ = static_cast<uint8_t>(std::clamp(secondsLeft(), 0, 255));
        if (actor_ >= 0) {
            // These are the prices of the seat to act, whoever is being synced.
            const holdem::Prices prices = pricesFor(actor_);
            game.CallAmount_ = prices.call;
            game.MinRaise_ = prices.minRaise;
            game.MaxRaise_ = prices.maxRaise;
        }
        send(seat, game);
    }
    // A person who has not bought in is offered the seat's chips.
    if (isPerson(seat) && !seats_[seat].boughtIn && !seats_[seat].watching) {
        // The seat is announced to the table on the first sync only; later ones just repeat the
        // offer to its person.
        if (!std::exchange(seats_[seat].opened, true)) {
            SC_HD_RST_OPEN_SEAT opened;
            opened.UserInfo_[0] = seatInfo(seat);
            opened.Family_Regi_Info_[0] = familyTagAt(seat);
            broadcast(opened);
        }
        askBuyIn(seat);
    }
}

// The hand

void HoldemTable::start() {
    state_ = WAIT;
    actor_ = -1;
    board_.clear();
    blinds_.clear();
    // Only what belongs to one hand is cleared. The stack, the buy-in, sitting out and the
    // automatic rebuy carry over to the next.
    for (Seat& seat : seats_) {
        seat.playing = seat.folded = seat.allIn = seat.acted = seat.mucked = seat.shown = false;
        seat.total = seat.round = 0;
        seat.cards.clear();
        seat.play = HD_PLAY_STATE::NONE;
    }
    int ready = 0;
    for (int seat = 0; seat < seatCount(); ++seat) ready += mayPlay(seat) ? 1 : 0;
    if (ready < 2) {
        state_ = WAIT;
        // With too few ready seats the table looks again every three seconds, so nothing else has
        // to wake it.
        phase(kLonelySeconds, [this] { start(); });
        return;
    }
    state_ = WAIT_START;
    broadcast(SC_HD_GAME_START_WILL{.LeftCount_ = kCountSeconds});
    phase(kCountSeconds, [this] { beginHand(); });
}

void HoldemTable::stop() {
    state_ = WAIT;
    actor_ = -1;
    for (Seat& seat : seats_) {
        // Nobody is left to play the hand: what was bet goes back.
        seat.stack += seat.total;
        seat.total = seat.round = 0;
        seat.playing = false;
    }
}

void HoldemTable::beginHand() {
    std::vector<int> playing;
    for (int seat = 0; seat < seatCount(); ++seat) {
        if (mayPlay(seat)) playing.push_back(seat);
    }
    // Counted again because seats may have left or sat out during the countdown.
    if (playing.size() < 2) return start();
    for (const int seat : playing) {
        seats_[seat].playing = true;
        seats_[seat].play = HD_PLAY_STATE::BLIND;
    }
    // The button moves to the next seat that plays this hand, passing over the others. A negative
    // dealer_ gives the lowest one.
    dealer_ = holdem::nextAmong(playing, dealer_);
    gameSeq_ = nextGameNumber("holdem");
    state_ = BLIND;
    shoe_.shuffle();
    // Until someone raises, the big blind is the smallest raise. startRound resets this on the
    // later streets only, so the first value is set here.
    lastRaise_ = room_.BB_;
    const holdem::Blinds blinds = holdem::blindsOf(playing, dealer_);
    // The order counts: askBlind goes through the list by index, and startRound takes the last
    // entry as the big blind.
    blinds_ = {{blinds.small, HD_BETTYPE::BLIND_SB}, {blinds.big, HD_BETTYPE::BLIND_BB}};
    broadcast(SC_HD_GAME_START{.BlindType_ = HD_BETTYPE::BLIND_SB,
                               .SB_ = room_.SB_,
                               .BB_ = room_.BB_,
                               .DealerIndex_ = static_cast<uint8_t>(dealer_),
                               .GameSeq_ = gameSeq_});
    askBlind(0);
}

void HoldemTable::askBlind(size_t index) {
    // Running off the end of the list means that the blinds are done.
    if (index >= blinds_.size()) return deal();
    const auto [seat, type] = blinds_[index];
    // A seat that left before its turn came is passed over.
    if (!isLive(seat)) return askBlind(index + 1);
    const int64_t amount = type == HD_BETTYPE::BLIND_SB ? room_.SB_ : room_.BB_;
    actor_ = seat;
    broadcast(SC_HD_CHOOSE_BLIND{
        .SeatIndex_ = static_cast<uint8_t>(seat), .BlindType_ = type, .SecBet_ = kBlindSeconds, .BlindChip_ = amount});
    // Unanswered, the blind is declined and the seat sits out.
    phase(kBlindSeconds + kGrace, [this, seat] { blind(seat, CS_HD_BLIND{.Choice_ = BlindChoice::Decline}); });
    // A robot answers through the same method as a person. If the question has moved on by then,
    // blind ignores the answer.
    if (isRobot(seat)) {
        later(kRobotBlind,
              [this, seat, type] { blind(seat, CS_HD_BLIND{.Choice_ = BlindChoice::Post, .BlindType_ = type}); });
    }
}

void HoldemTable::blind(int seat, const CS_HD_BLIND& request) {
    // Drops answers from other seats and those that come after the question has been answered,
    // including a late timer's.
    if (state_ != BLIND || seat != actor_) return;
    const auto asked = std::ranges::find(blinds_, seat, &std::pair<int, HD_BETTYPE>::first);
    if (asked == blinds_.end()) return;
    const size_t index = static_cast<size_t>(asked - blinds_.begin());
    actor_ = -1;
    if (request.Choice_ == BlindChoice::Decline) {
        Seat& s = seats_[seat];
        // Declining takes the seat out of the hand at once. If one seat is left, the hand is
        // cancelled; otherwise the next blind is asked.
        s.playing = false;
        s.play = HD_PLAY_STATE::NONE;
        s.sittingOut = true;
        broadcast(SC_HD_RST_SIT_OUT{.SeatIndex_ = static_cast<uint8_t>(seat)});
        if (playingSeats().size() < 2) return cancelHand();
        return askBlind(index + 1);
    }
    // Type and amount come from the table's own list, not from the request.
    postBlind(seat, asked->second, asked->second == HD_BETTYPE::BLIND_SB ? room_.SB_ : room_.BB_);
    askBlind(index + 1);
}

void HoldemTable::postBlind(int seat, HD_BETTYPE type, int64_t amount) {
    Seat& s = seats_[seat];
    const int64_t paid = std::min(amount, s.stack);
    s.stack -= paid;
    s.total += paid;
    // The blind counts as a bet of the round but not as a turn: `acted` stays false, so the big
    // blind is still asked when the others only call.
    s.round += paid;
    s.allIn = s.stack == 0;
    s.play = HD_PLAY_STATE::BLIND_DONE;
    broadcast(SC_HD_RST_BLIND{.SeatIndex_ = static_cast<uint8_t>(seat),
                              .BlindType_ = type,
                              .BlindChip_ = paid,
                              .LeftChip_ = s.stack,
                              .TotalPot_ = potTotal()});
}

// Fewer than two are left to play: the blinds go back.
void HoldemTable::cancelHand() {
    for (int seat = 0; seat < kSeats; ++seat) {
        Seat& s = seats_[seat];
        s.stack += s.total;
        s.total = s.round = 0;
        s.playing = false;
        s.play = HD_PLAY_STATE::NONE;
    }
    broadcast(SC_HD_CANCEL_START{});
    state_ = WAIT;
    phase(kLonelySeconds, [this] { start(); });
}

void HoldemTable::deal() {
    state_ = PRE_FLOP;
    const std::vector<int> playing = playingSeats();
    // One card each from the seat after the dealer, twice.
    for (int card = 0; card < DEFINE_VAL::HD_POCKET_CARD_COUNT; ++card) {
        int seat = dealer_;
        // One step for each playing seat ends with the dealer: seats 0, 2 and 5 with the dealer at
        // 2 are dealt in the order 5, 0, 2.
        for (size_t n = 0; n < playing.size(); ++n) {
            seat = holdem::nextAmong(playing, seat);
            seats_[seat].cards.push_back(shoe_.draw());
        }
    }
    SC_HD_POCKETCARD dealt;
    for (const int seat : playing) dealt.PlayUser_[seat] = 1;
    for (int viewer = 0; viewer < seatCount(); ++viewer) {
        SC_HD_POCKETCARD seen = dealt;
        // Each viewer gets its own two cards and the list of who was dealt in, and nothing of the
        // other hands.
        if (seats_[viewer].playing) seen.PocketCards_[0] = cardsSeenBy(viewer, viewer);
        send(viewer, seen);
    }
    phase(kAfterDeal, [this] { startRound(PRE_FLOP); });
}

void HoldemTable::startRound(HD_TABLE_STATE street) {
    state_ = street;
    for (Seat& seat : seats_) seat.acted = false;
    // Before the flop the round already holds the blinds, which are the bets to match; clearing
    // them would make the first turn free.
    if (street != PRE_FLOP) {
        lastRaise_ = room_.BB_;
        for (Seat& seat : seats_) seat.round = 0;
    }
    // With at most one seat able to bet and no bet to answer, the street passes unasked. Before
    // the flop the blinds count as a bet, so a last seat may still have to call.
    if (actorCount() < 2 && highest() <= 0) return endRound();
    // Before the flop the seat after the big blind opens; later the first after the dealer.
    const int from = street == PRE_FLOP ? blinds_.back().first : dealer_;
    int seat = from;
    for (int step = 0; step < kSeats; ++step) {
        // Goes round by seat number and skips empty, folded and all-in seats. Heads up, this makes
        // the dealer open before the flop and the other seat later.
        seat = (seat + 1) % kSeats;
        if (isLive(seat) && !seats_[seat].allIn) return askTurn(seat);
    }
    endRound();
}

holdem::Prices HoldemTable::pricesFor(int seat) const {
    const Seat& s = seats_[seat];
    return holdem::pricesOf({.highest = highest(),
                             .ownRound = s.round,
                             .stack = s.stack,
                             .lastRaise = lastRaise_,
                             .pot = potTotal(),
                             .potLimit = entry().table.betLimit != 0 && !withoutLimit_,
                             .othersCanAct = actorCount() > 1});
}

void HoldemTable::askTurn(int seat) {
    actor_ = seat;
    seats_[seat].play = HD_PLAY_STATE::BET;
    const holdem::Prices prices = pricesFor(seat);
    broadcast(SC_HD_CHOOSE_BET{.TableState_ = state_,
                               .SecBet_ = kTurnSeconds,
                               .SeatIndex_ = static_cast<uint8_t>(seat),
                               .Call_Amount_ = prices.call,
                               .Min_Raise_ = prices.minRaise,
                               .TotalPot_ = potTotal(),
                               .CurChip_ = seats_[seat].stack,
                               .Max_Raise_ = prices.maxRaise});
    // Time running out checks if that is free and folds if not. The price is read when the timer
    // fires.
    phase(kTurnSeconds + kGrace,
          [this, seat] { take(seat, pricesFor(seat).call == 0 ? HD_BETTYPE::CHECK : HD_BETTYPE::FOLD, 0); });
    if (isRobot(seat)) {
        later(random().range(kRobotThinksFrom, kRobotThinksUntil), [this, seat] {
            // The turn may have ended while the robot was thinking, for instance because it left
            // the table.
            if (actor_ == seat) robotTurn(seat);
        });
    }
}

void HoldemTable::bet(int seat, const CS_HD_BET& request) {
    // The comparison relies on the streets lying from PRE_FLOP to RIVER in the enumeration.
    if (seat != actor_ || state_ < PRE_FLOP || state_ > RIVER) {
        send(seat,
             SC_HD_RST_BET{.Result_ = HD_BET_RESULT::FAILED_WRONG_TURN, .SeatIndex_ = static_cast<uint8_t>(seat)});
        return;
    }
    // take broadcasts a success itself, so only the refusal is sent from here, and to this seat
    // alone.
    if (!take(seat, request.Act_Index_, request.BetChip_))
        send(seat, SC_HD_RST_BET{.Result_ = HD_BET_RESULT::FAILED_CHIP, .SeatIndex_ = static_cast<uint8_t>(seat)});
}

// False for an action that the seat may not take now, which changes nothing.
bool HoldemTable::take(int seat, HD_BETTYPE action, int64_t amount) {
    Seat& s = seats_[seat];
    const holdem::Prices prices = pricesFor(seat);
    int64_t paid = 0;
    switch (action) {
        case HD_BETTYPE::FOLD: break;
        case HD_BETTYPE::CHECK:
            // Checking and calling are kept apart: a check is refused while something is owed, and
            // a call when nothing is.
            if (prices.call != 0) return false;
            break;
        case HD_BETTYPE::CALL:
            if (prices.call == 0) return false;
            paid = prices.call;
            break;
        case HD_BETTYPE::BET:
        case HD_BETTYPE::RAISE: {
            const bool whole = amount == s.stack && amount > prices.call;
            if (!prices.mayRaise() || (!whole && (amount < prices.minRaise || amount > prices.maxRaise))) return false;
            paid = amount;
            break;
        }
        default: return false;
    }
    // The first bet of a street is a bet, whatever it was asked as; after it, a raise.
    const bool raising = action == HD_BETTYPE::BET || action == HD_BETTYPE::RAISE;
    const HD_BETTYPE said = raising ? (highest() > 0 ? HD_BETTYPE::RAISE : HD_BETTYPE::BET) : action;
    // Measured before the chips move. With 20 in, 80 added and a highest bet of 60 the raise is
    // 40; a fold, a check or a call gives 0 or less.
    const int64_t raisedBy = s.round + paid - highest();
    if (raisedBy > 0) {
        // An all-in raise smaller than the last one does not lower the minimum for the next.
        lastRaise_ = std::max(lastRaise_, raisedBy);
        // A raise gives everyone a turn again. The seat's own flag is cleared with the rest, so it
        // must be set after this loop.
        for (int other = 0; other < kSeats; ++other) seats_[other].acted = false;
    }
    s.stack -= paid;
    s.total += paid;
    s.round += paid;
    s.acted = true;
    if (action == HD_BETTYPE::FOLD) {
        s.folded = true;
        s.play = HD_PLAY_STATE::FOLDED;
        // A fold is recorded as a loss at once, and finishHand therefore leaves folded seats out
        // of its records.
        payPrize(seat, recordGame(seat, -s.total));
    } else {
        s.allIn = s.stack == 0;
        s.play = s.allIn ? HD_PLAY_STATE::ALL_IN : HD_PLAY_STATE::BET_DONE;
    }
    // With no seat to act, a second request that arrives during the pause is refused as out of
    // turn.
    actor_ = -1;
    broadcast(SC_HD_RST_BET{.Result_ = HD_BET_RESULT::SUCCEED,
                            .SeatIndex_ = static_cast<uint8_t>(seat),
                            .Act_Index_ = said,
                            .Bet_Chip_ = paid,
                            .Left_Chip_ = s.stack,
                            .Pot_Chip_ = potTotal()});
    afterBet(seat);
    return true;
}

void HoldemTable::afterBet(int seat) {
    actor_ = -1;
    if (liveSeats().size() <= 1) return phase(kBetweenTurns, [this] { endRound(); });
    const int64_t most = highest();
    // The last step comes back to the seat that just acted, so the whole table is looked at once.
    for (int step = 1; step <= kSeats; ++step) {
        const int next = (seat + step) % kSeats;
        const Seat& s = seats_[next];
        if (!isLive(next) || s.allIn) continue;
        // A seat is due if it has not acted since the last raise or has less in than the highest
        // bet. When none is, the round ends.
        if (!s.acted || s.round < most) {
            // Alone with chips against all-in stacks, a seat that has matched the bet has nothing to decide.
            if (actorCount() == 1 && s.round >= most) break;
            return phase(kBetweenTurns, [this, next] { askTurn(next); });
        }
    }
    phase(kBetweenTurns, [this] { endRound(); });
}

// The round is over: what nobody could match goes back, the bets gather into the pots, and the next card comes.
void HoldemTable::endRound() {
    actor_ = -1;
    // Finds the highest bet and the next below it. Bets of 500, 200 and 200 give 500 and 200, so
    // 300 goes back. Two equal highest bets make both numbers the same, and nothing is returned.
    int top = -1;
    int64_t second = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        const int64_t round = seats_[seat].round;
        if (top < 0 || round > seats_[top].round) {
            if (top >= 0) second = std::max(second, seats_[top].round);
            top = seat;
        } else {
            second = std::max(second, round);
        }
    }
    // A highest bet whose seat has folded or left stays in the pot.
    if (top >= 0 && seats_[top].round > second && isLive(top)) {
        Seat& s = seats_[top];
        const int64_t back = s.round - second;
        s.round -= back;
        s.total -= back;
        s.stack += back;
        // A seat that gets chips back can bet again. Left marked all in, it would be missing from
        // actorCount and be skipped on the next streets.
        if (s.stack > 0) s.allIn = false;
        broadcast(SC_HD_RETURN_OVERBET_CHIP{
            .SeatIndex_ = static_cast<uint8_t>(top), .ReturnChip_ = back, .ResultChip_ = s.stack});
    }
    const SC_HD_POT_INFO pots = [this] {
        // potNotice leaves the round's bets out of the pots, so they must be zeroed first for this
        // round's chips to be counted.
        for (Seat& seat : seats_) seat.round = 0;
        return potNotice();
    }();
    broadcast(pots);
    // With one hand left the rest of the board is not dealt.
    if (liveSeats().size() <= 1) return phase(kAfterPots, [this] { showdown(); });
    if (state_ == RIVER) return phase(kAfterPots, [this] { showdown(); });
    // From here the streets run on by themselves: nobody bets, so each startRound goes straight to
    // endRound.
    if (actorCount() < 2) showAllIn();
    phase(kAfterPots, [this] { nextStreet(); });
}

// Nobody can bet any more: every live hand is shown before the rest of the board.
void HoldemTable::showAllIn() {
    for (const int seat : liveSeats()) {
        Seat& s = seats_[seat];
        // This is reached again at the end of each later street, when the hands are already open.
        if (s.shown) continue;
        s.shown = true;
        SC_HD_RST_SHOW_CARD shown{.SeatIndex_ = static_cast<uint8_t>(seat),
                                  .ShowOption_ = HD_SHOW_CARD_OPTION::ALLIN_SHOW};
        shown.PocketCards_[0] = cardsSeenBy(seat, seat);
        broadcast(shown);
    }
}

void HoldemTable::nextStreet() {
    // One card is set aside before each street, not before each card, so the flop burns one for
    // its three.
    shoe_.burn();
    if (state_ == PRE_FLOP) {
        SC_HD_FLOPCARD flop;
        // The same card goes into the message and onto the board, so the two cannot differ.
        for (PlayingCard& card : flop.FlopCards_) board_.push_back(card = shoe_.draw());
        // Set before the pause, so a client that syncs during it gets the state that matches the
        // board.
        state_ = FLOP;
        broadcast(flop);
        return phase(kAfterFlop, [this] { startRound(FLOP); });
    }
    const PlayingCard card = shoe_.draw();
    board_.push_back(card);
    if (state_ == FLOP) {
        state_ = TURN;
        broadcast(SC_HD_TURNCARD{.TurnCards_ = {card}});
        return phase(kAfterTurn, [this] { startRound(TURN); });
    }
    state_ = RIVER;
    broadcast(SC_HD_RIVERCARD{.RiverCards_ = {card}});
    phase(kAfterRiver, [this] { startRound(RIVER); });
}

uint32_t HoldemTable::strengthOf(int seat) const {
    odds::CardSet cards = 0;
    for (const PlayingCard& card : seats_[seat].cards) cards |= cardSetOf(card);
    for (const PlayingCard& card : board_) cards |= cardSetOf(card);
    // Fewer than five cards means that the hand ended before the flop. A single seat is live then,
    // so any equal value lets it win.
    return board_.size() + seats_[seat].cards.size() >= 5 ? odds::evaluate(cards) : 1;
}

// Whoever is left shows or mucks; a winner without a contest may show or not.
void HoldemTable::showdown() {
    state_ = SHOWDOWN;
    std::vector<int> asked;
    for (const int seat : liveSeats()) {
        // Hands opened by an all-in need no answer, so their seats are not asked.
        if (!seats_[seat].shown && isPerson(seat)) asked.push_back(seat);
    }
    const bool contested = liveSeats().size() > 1;
    for (const int seat : liveSeats()) {
        if (seats_[seat].shown || isPerson(seat)) continue;
        // Robots show a contested hand and keep an uncontested one to themselves.
        showCards(seat, CS_HD_SHOW_CARD{.Option_ = contested ? HD_SHOW_CARD_OPTION::SHOW_BOTH
                                                             : HD_SHOW_CARD_OPTION::DONT_SHOW});
    }
    // With no answer to wait for, the result follows after a short pause.
    if (asked.empty()) return phase(kBetweenTurns, [this] { finishHand(); });
    for (const int seat : asked) {
        // Marks the seat as still owing an answer; showCards looks for this mark to tell when all
        // have answered.
        seats_[seat].play = HD_PLAY_STATE::SHOWDOWN_SELECT;
        send(seat, SC_HD_CHOOSE_SHOW_CARD{.SeatIndex_ = static_cast<uint8_t>(seat), .Sec_ = kShowSeconds});
    }
    // Unanswered, a contested hand is shown and an uncontested one is not.
    phase(kShowSeconds + kGrace, [this, contested] {
        for (const int seat : liveSeats()) {
            if (seats_[seat].play == HD_PLAY_STATE::SHOWDOWN_SELECT)
                showCards(seat, CS_HD_SHOW_CARD{.Option_ = contested ? HD_SHOW_CARD_OPTION::SHOW_BOTH
                                                                     : HD_SHOW_CARD_OPTION::DONT_SHOW});
        }
        // The last showCards above may already have set a timer for the same end. finishHand
        // returns at once if the result has been reached, so the pots are paid once.
        finishHand();
    });
}

void HoldemTable::showCards(int seat, const CS_HD_SHOW_CARD& request) {
    Seat& s = seats_[seat];
    // A seat answers once: its state changes below, and a hand already open has nothing left to
    // decide.
    if (state_ != SHOWDOWN || !isLive(seat) || s.play == HD_PLAY_STATE::SHOWDOWN || s.shown) return;
    if (request.Option_ >= HD_SHOW_CARD_OPTION::COUNT) return;
    const HD_SHOW_CARD_OPTION option = request.Option_;
    s.play = HD_PLAY_STATE::SHOWDOWN;
    const bool contested = liveSeats().size() > 1;
    // A hand mucked in a contest is only kept from sight: it still plays for the pot, and is opened if it wins.
    s.mucked = contested && option == HD_SHOW_CARD_OPTION::MUCK;
    SC_HD_RST_SHOW_CARD shown{.SeatIndex_ = static_cast<uint8_t>(seat), .ShowOption_ = option};
    const HD_POCKET_CARD own = cardsSeenBy(seat, seat);
    switch (option) {
        case HD_SHOW_CARD_OPTION::SHOW_BOTH: shown.PocketCards_[0] = own; break;
        // Only the chosen card is filled in, and its place tells the table which one it was. The
        // other options send the choice without any card.
        case HD_SHOW_CARD_OPTION::SHOW_FIRST: shown.PocketCards_[0].Cards_[0] = own.Cards_[0]; break;
        case HD_SHOW_CARD_OPTION::SHOW_SECOND: shown.PocketCards_[0].Cards_[1] = own.Cards_[1]; break;
        default: break;
    }
    broadcast(shown);
    const bool allAnswered = std::ranges::none_of(
        liveSeats(), [this](int each) { return seats_[each].play == HD_PLAY_STATE::SHOWDOWN_SELECT; });
    // Robots are left out because showdown has them answer before any person is asked: at that
    // point nobody seems to be waiting, and the hand would be set to end too soon.
    if (allAnswered && isPerson(seat)) phase(kBetweenTurns, [this] { finishHand(); });
}

void HoldemTable::finishHand() {
    if (state_ == RESULT) return;
    state_ = RESULT;
    actor_ = -1;
    PerHoldemSeat<int64_t> invested{};
    PerHoldemSeat<bool> live{};
    PerHoldemSeat<uint32_t> strength{};
    for (int seat = 0; seat < kSeats; ++seat) {
        // Folded seats and leavers are included, since their chips are in the pots; only live
        // seats can win them.
        invested[seat] = seats_[seat].total;
        live[seat] = isLive(seat);
        if (live[seat]) strength[seat] = strengthOf(seat);
    }
    const std::vector<holdem::Pot> pots = holdem::potsOf(invested, live);
    // Three cards on the board mean that the flop was dealt. A hand that ended before it pays no
    // rake.
    const bool raked = board_.size() >= 3;
    SC_HD_GAME_RESULT result;
    PerHoldemSeat<int64_t> won{};
    for (size_t i = 0; i < pots.size() && i < result.PotInfo_.size(); ++i) {
        const holdem::PotPaid paid = holdem::payPot(pots[i], strength, dealer_, raked);
        HD_POT_INFO& info = result.PotInfo_[i];
        info.Priority_ = static_cast<uint8_t>(i);
        info.PotChip_ = pots[i].chips;
        info.Rake_ = paid.rake;
        rakeTaken_ += paid.rake;
        for (int seat = 0; seat < kSeats; ++seat) {
            info.Title_[seat] = paid.winners[seat] ? 1 : 0;
            // A seat can win several pots, so its shares add up: 350 from the main pot and 200
            // from a side pot make 550.
            won[seat] += paid.shares[seat];
        }
    }
    // Places: 1 for every seat that won a share, then the other live hands by strength.
    std::vector<int> ranked = liveSeats();
    std::ranges::stable_sort(ranked, [&](int a, int b) { return strength[a] > strength[b]; });
    uint8_t place = 2;
    // Everyone who won a share is first, and the count for the rest starts at 2: two winners and
    // two losers rank 1, 1, 2 and 3.
    for (const int seat : ranked) result.Rank_[seat] = won[seat] > 0 ? 1 : place++;
    for (int seat = 0; seat < seatCount(); ++seat) {
        Seat& s = seats_[seat];
        s.stack += won[seat];
        if (!isTaken(seat) || !s.playing) continue;
        // Winnings are counted against what the seat put in: 350 won for 200 is a gain of 150,
        // while winning nothing is a loss of 200.
        const int64_t net = won[seat] - s.total;
        // Folded seats had their loss recorded when they folded, and recording it again would
        // count the hand twice.
        const LevelPrize prize = isLive(seat) ? recordGame(seat, net) : LevelPrize{};
        payPrize(seat, prize);
        // Read after recordGame, so the level and experience sent are those after this hand.
        const Profile& profile = profileAt(seat);
        result.GetChip_[seat] = won[seat];
        result.CurChip_[seat] = s.stack;
        result.ResultLevel_[seat] = static_cast<uint8_t>(profile.level);
        result.ResultExp_[seat] = profile.exp;
        result.MaxExp_[seat] = profile.expForNextLevel();
        result.WinChip_Daily_[seat] = dailyWinAt(seat);
        letRobotReact(seat, net, SC_HD_RST_EMOTICON::kId);
    }
    // The chips are in the stacks by now. Left here, they would be counted twice by chipsInPlay
    // and paid back again by stop.
    for (Seat& seat : seats_) seat.total = seat.round = 0;
    for (int viewer = 0; viewer < seatCount(); ++viewer) {
        SC_HD_GAME_RESULT seen = result;
        for (int seat = 0; seat < kSeats; ++seat) {
            const Seat& s = seats_[seat];
            if (!s.playing) continue;
            // Open to all are hands already shown and, in a contested hand, those not mucked. A
            // mucked hand that wins is opened too, so the table sees what took the pot.
            const bool open = s.shown || (live[seat] && ranked.size() > 1 && (!s.mucked || won[seat] > 0));
            // Asking as the seat itself opens the cards; asking as the viewer opens them only if
            // they are its own.
            seen.UserCard_[seat] = cardsSeenBy(seat, open ? seat : viewer);
        }
        send(viewer, seen);
    }
    for (Seat& seat : seats_) seat.play = HD_PLAY_STATE::NONE;
    // The next hand waits until the clients have shown the result, but no longer than the timeout,
    // so a silent client cannot hold up the table.
    awaitAnimations(static_cast<uint8_t>(RESULT), kResultTimeout,
                    [this] { phase(kBetweenHands, [this] { betweenHands(); }); });
}

// Reservations take effect, short stacks buy in again if they asked for it, robots come and go, and the next hand
// begins.
void HoldemTable::betweenHands() {
    for (int seat = 0; seat < seatCount(); ++seat) {
        if (!isTaken(seat)) continue;
        Seat& s = seats_[seat];
        // The exchange uses the reservation up, so it takes effect once and does not return after
        // the player comes back.
        if (std::exchange(s.sitOutReserved, false)) {
            s.sittingOut = true;
            broadcast(SC_HD_RST_SIT_OUT{.SeatIndex_ = static_cast<uint8_t>(seat)});
        }
        // A robot buys the minimum again; a person gets the amount set in advance, where 0 means
        // none.
        const int64_t rebuy = isRobot(seat) ? room_.MinBuyIn_ : s.autoRebuy;
        if (s.boughtIn && s.stack < room_.BB_ && rebuy > 0) {
            // The account may hold less than was asked for. What it has is used if it reaches the
            // room's minimum, and otherwise nothing is bought.
            const int64_t amount = std::min(rebuy, balanceAt(seat));
            if (amount >= room_.MinBuyIn_) buyInFor(seat, amount, true);
        }
        // A robot that cannot buy in goes.
        if (isRobot(seat) && s.stack < room_.BB_) {
            leave(seat);
            continue;
        }
    }
    // With no person left no further hand is set up, so robots do not play among themselves.
    if (peopleCount() == 0) return;
    // Comes before start, which counts the seats ready to play.
    stirRobots();
    start();
}

// Raises now and then with a pair or two high cards, or a made hand; folds a weak hand to a dear call.
void HoldemTable::robotTurn(int seat) {
    const holdem::Prices prices = pricesFor(seat);
    const Seat& s = seats_[seat];
    bool strong = false;
    if (board_.empty()) {
        // The ace counts as 14 here, above the king.
        const int a = s.cards[0].Number_ == 1 ? 14 : s.cards[0].Number_;
        const int b = s.cards[1].Number_ == 1 ? 14 : s.cards[1].Number_;
        // A pair, or two cards adding up to 23 or more: a king with a ten or an ace with a nine
        // will do, a king with a nine will not.
        strong = a == b || a + b >= 23;
    } else {
        // The board is part of the hand judged, so two pairs lying wholly on it count as well.
        strong = odds::classOf(strengthOf(seat)) >= HandClass::TWO_PAIR;
    }
    if (strong && prices.mayRaise() && random().unit() < 0.35f) {
        // The factor is 1 or 2, so a minimum of 40 gives a raise to 40 or 80, held to the maximum.
        const int64_t amount = std::min(prices.maxRaise, prices.minRaise * (1 + random().range(0, 2)));
        // If the raise is refused nothing has changed, and the robot goes on to check, call or
        // fold.
        if (take(seat, HD_BETTYPE::RAISE, std::max(amount, prices.minRaise))) return;
    }
    if (prices.call == 0) {
        take(seat, HD_BETTYPE::CHECK, 0);
        return;
    }
    // A call is dear above a third of the pot: into 90 chips, 31 is dear and 30 is not.
    const bool dear = prices.call * 3 > potTotal();
    // Even a weak hand facing a dear call folds only four times in ten, so a bluff does not work
    // every time.
    if (!strong && dear && random().unit() < 0.4f) {
        take(seat, HD_BETTYPE::FOLD, 0);
        return;
    }
    // The price is already held to the stack, so this also covers calling all in with less than
    // the bet.
    take(seat, HD_BETTYPE::CALL, prices.call);
}

}  // namespace zelk::practice
