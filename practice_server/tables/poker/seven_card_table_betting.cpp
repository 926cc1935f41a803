/*
 * Runs a betting round: it asks one seat at a time, charges the action it picks, and moves on to
 * the next seat, the next card or the end of the hand. People, robots and timeouts all end up in
 * take, which leaves the rules and prices to betting_. Between turns actor_ is kNobody, so late
 * requests find no turn to act on. Each wait is a phase, and starting the next one drops the
 * timers of the last.
 */
#include "games/poker/model/poker_hand_pk.h"
#include "practice_server/tables/poker/seven_card_table.h"

namespace zelk::practice {
namespace {

using enum PK_TABLE_STATE;

// The client times every turn so, whatever the record says; the server allows a little more.
constexpr double kTurnSeconds = 7;
constexpr double kLastTurnSeconds = 10;
constexpr double kTurnGrace = 1;
constexpr double kBetweenTurns = 0.6;
constexpr double kRobotThinksFrom = 1;
constexpr double kRobotThinksUntil = 2.5;
constexpr uint8_t kSecBet = 7;

// The chance that a robot raises with a hand of this class or better, and that it gives up a weak hand.
constexpr HandClass kRobotRaisesFrom = HandClass::TWO_PAIR;
constexpr float kRobotRaiseChance = 0.35f;
constexpr float kRobotFoldChance = 0.3f;

// A negative price means that the action is not on offer; a price of zero is still an offer.
bool offered(const five_seat::ActionPrices& prices, PK_ACTION action) {
    return five_seat::priceOf(prices, action) >= 0;
}

}  // namespace

void SevenCardTable::startRound() {
    state_ = static_cast<PK_TABLE_STATE>(static_cast<uint8_t>(state_) + 1);
    betting_.beginRound();
    const std::optional<int> first = betting_.firstToAct(lead_);
    if (!first) {
        // Everybody is all in, or only one can still bet: the cards come all the same.
        actor_ = kNobody;
        // With no turns to take, the earlier rounds lead straight to the next card and the last
        // one to the showdown.
        if (state_ == BETTING_7) return finishHand();
        return dealCard();
    }
    askTurn(*first);
}

void SevenCardTable::askTurn(int seat) {
    actor_ = seat;
    hands_[seat].play = PK_PLAY_STATE::BET;
    const five_seat::ActionPrices prices = betting_.prices(seat);
    broadcast(SC_PK_CHOOSE_BET{
        {.TableState_ = state_, .SecBet_ = kSecBet, .SeatIndex_ = static_cast<uint8_t>(seat), .Bet_Amount_ = prices}});
    // The grace gives an answer sent at the client's last moment time to arrive: 8 seconds in all,
    // or 11 in the last round.
    const double seconds = (state_ == BETTING_7 ? kLastTurnSeconds : kTurnSeconds) + kTurnGrace;
    phase(seconds, [this, seat] {
        // Time is up: the seat checks if that is on offer and folds otherwise, so it never pays
        // for a missed turn.
        take(seat, offered(betting_.prices(seat), PK_ACTION::CHECK) ? PK_ACTION::CHECK : PK_ACTION::DIE);
    });
    // This has to come after the phase call, which would drop the robot's timer. At 2.5 seconds at
    // the latest, the robot is well ahead of the timeout.
    if (isRobot(seat)) {
        later(random().range(static_cast<float>(kRobotThinksFrom), static_cast<float>(kRobotThinksUntil)),
              [this, seat] { robotBets(seat); });
    }
}

// Out of turn, or not on offer: ignored, as the client expects.
void SevenCardTable::bet(int seat, const CS_PK_BET& request) {
    if (seat != actor_ || state_ < BETTING_4 || state_ > BETTING_7) return;
    take(seat, request.Act_Index_);
}

void SevenCardTable::take(int seat, PK_ACTION action) {
    const std::optional<int64_t> paid = betting_.act(seat, action);
    // A refused action changes nothing here: the turn stays open and its timeout keeps running.
    if (!paid) return;
    balanceAt(seat) -= *paid;
    // Read after act, so that the totals and chips sent below include this action.
    const PokerBetting::Stake& stake = betting_.stake(seat);
    hands_[seat].play = action == PK_ACTION::DIE ? PK_PLAY_STATE::DIE : PK_PLAY_STATE::BET_DONE;
    // A seat that folds has its loss recorded now, as all it has staked in this hand.
    if (action == PK_ACTION::DIE) recordGame(seat, -stake.total);
    broadcast(SC_PK_RST_BET{{.Result_ = PK_BET_RESULT::SUCCEED,
                             .SeatIndex_ = static_cast<uint8_t>(seat),
                             .Act_Index_ = action,
                             .Bet_Chip_ = *paid,
                             .Left_Chip_ = stake.chips,
                             .Pot_Chip_ = betting_.pot()}});
    afterBet(seat);
}

void SevenCardTable::afterBet(int seat) {
    actor_ = kNobody;
    // Checked before the next turn is looked for: a single live seat ends the hand in any round.
    if (betting_.live().size() <= 1) {
        phase(kBetweenTurns, [this] { finishHand(); });
        return;
    }
    if (const std::optional<int> next = betting_.nextToAct(seat)) {
        phase(kBetweenTurns, [this, next] { askTurn(*next); });
    } else if (state_ == BETTING_7) {
        phase(kBetweenTurns, [this] { finishHand(); });
    } else {
        phase(kBetweenTurns, [this] { dealCard(); });
    }
}

void SevenCardTable::robotBets(int seat) {
    if (actor_ != seat) return;
    take(seat, robotChoice(seat, betting_.prices(seat)));
}

PK_ACTION SevenCardTable::robotChoice(int seat, const five_seat::ActionPrices& prices) {
    PokerHand_PK evaluator;
    for (const PlayingCard& card : hands_[seat].cards) evaluator.PutCard(card);
    const HandClass strength = evaluator.Estimate() ? evaluator.m_high_rank.m_major_rank : HandClass::HIGH_CARD;

    if (strength >= kRobotRaisesFrom && random().unit() < kRobotRaiseChance) {
        // The first raise on offer in this order is taken. If none is, the robot goes on to check
        // or call like any other.
        for (const PK_ACTION raise : {PK_ACTION::HALF, PK_ACTION::DDADANG, PK_ACTION::BBING}) {
            if (offered(prices, raise)) return raise;
        }
    }
    if (offered(prices, PK_ACTION::CHECK)) return PK_ACTION::CHECK;
    const int64_t call = five_seat::priceOf(prices, PK_ACTION::CALL);
    // With a pot of 1,000, a call of 501 is dear and one of 500 is not. Only a high card facing a
    // dear call may fold; a pair or better calls at any price.
    const bool dear = call > betting_.pot() / 2;
    if (strength == HandClass::HIGH_CARD && dear && random().unit() < kRobotFoldChance) return PK_ACTION::DIE;
    return PK_ACTION::CALL;
}

}  // namespace zelk::practice
