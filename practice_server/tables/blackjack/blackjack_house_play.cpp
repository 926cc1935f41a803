// From the first cards to the last action.

#include "foundation/enums/reward_type.h"
#include "practice_server/tables/blackjack/blackjack_house.h"

namespace zelk::practice {
namespace {

using enum TABLE_STATE_BJ;

constexpr double kDealTimeout = 15;
constexpr double kActionTimeout = 12;
constexpr int kAnswerSeconds = 10;
constexpr int kTurnSeconds = 20;

constexpr float kRobotThinksFrom = 0.4f;
constexpr float kRobotThinksUpTo = 0.9f;
constexpr float kRobotInsuresChance = 0.25f;

constexpr uint8_t kActionRefused = 1;

}  // namespace

// The type is what perform matches against the hand just played; the number is the amount earned,
// so three sevens bring 77 gems.
blackjack::Missions BlackjackHouse::missions() {
    return {.MissionData_ = {BJ_MISSION_DATA{BJ_MISSION_TYPE::M_777, REWARD_TYPE::GEM, 77},
                             BJ_MISSION_DATA{BJ_MISSION_TYPE::OVER_7, REWARD_TYPE::GEM, 100}}};
}

void BlackjackHouse::dealFirstCards() {
    state_ = CARD_DRAW_FIRST;
    tellFirstCards(round_.dealFirstCards(shoe_));
    awaitAnimations(toInt(CARD_DRAW_FIRST), kDealTimeout, [this] { askInsurance(); });
}

// Marks the boxes that have an offer their owner can afford; the round waits until all marks are
// gone. Even money costs 0, so there the price is no obstacle. With no box marked, play goes
// straight to the first turn.
void BlackjackHouse::askInsurance() {
    blackjack::InsuranceQuestion question{.Time_ = kAnswerSeconds};
    for (int box = 0; box < kBoxCount; ++box) {
        asked_[box] =
            round_.offerTo(box) != InsuranceChoice::None && round_.insuranceCost(box) <= chipsAt(ownerOf(box));
        if (asked_[box]) question.Selection_[box] = round_.offerTo(box);
    }
    if (std::ranges::count(asked_, true) == 0) {
        nextTurn();
        return;
    }

    state_ = CHOOSE_SURRENDER;
    broadcast(question, notices_.question);
    // Whoever has not answered in time declines for all boxes. Seats with no mark left fall out of
    // answer at once, so the loop may run on after the last answer has started a turn.
    allow(kAnswerSeconds, [this] {
        for (const int seat : takenSeats()) answer(seat, {});
    });
    for (const int seat : takenSeats()) {
        if (!isRobot(seat)) continue;
        const bool takes = random().unit() < kRobotInsuresChance;
        later(kRobotThinksUpTo, [this, seat, takes] { answer(seat, {takes, takes, takes}); });
    }
}

// The mark is taken off before anything else, so a box is answered once and a repeated reply does
// nothing. Payment comes before acceptOffer: if it fails, the box goes on uninsured, as if
// declined.
void BlackjackHouse::answer(int seat, const PerBlackjackSeat<bool>& takes) {
    bool wasAsked = false;
    for (const int box : boxesOf(seat)) {
        if (!std::exchange(asked_[box], false)) continue;
        wasAsked = true;
        if (takes[box] && accountAt(seat).pay(entry().table.money, round_.insuranceCost(box))) round_.acceptOffer(box);
    }
    if (!wasAsked) return;
    tellAnswer(seat);
    goOnIfAnswered();
}

// Reads the choice back from the hand, so a box that declined and one that could not pay look the
// same.
InsuranceChoice BlackjackHouse::choiceOf(int box) const {
    if (round_.box(box).GetHand(0).isEvenMoney_) return InsuranceChoice::EvenMoney;
    return round_.stakes(box)[toInt(BET_AREA_BJ::INSURANCE)] > 0 ? InsuranceChoice::Insurance : InsuranceChoice::None;
}

void BlackjackHouse::goOnIfAnswered() {
    if (std::ranges::count(asked_, true) == 0) nextTurn();
}

// Finds the next hand from the state of the round, and ends the round when none is left to act. A
// hand whose time runs out stays.
void BlackjackHouse::nextTurn() {
    const auto turn = round_.turn();
    if (!turn) {
        showResult();
        return;
    }
    state_ = CHOOSE_USER_ACTION;
    broadcast(blackjack::Turn{.SeatIndex_ = static_cast<uint8_t>(turn->box),
                              .HandSeq_ = static_cast<uint8_t>(turn->hand),
                              .SecAction_ = kTurnSeconds},
              notices_.turn);
    allow(kTurnSeconds, [this] { perform(ACTION_BJ::STAY); });

    // The advice is worked out when the delay is over, with the balance of that moment.
    if (const int seat = ownerOf(turn->box); isRobot(seat)) {
        later(std::lerp(kRobotThinksFrom, kRobotThinksUpTo, random().unit()),
              [this, seat] { perform(round_.advice(balanceAt(seat))); });
    }
}

void BlackjackHouse::act(int seat, int box, ACTION_BJ action) {
    // The state is tested first because turn() may be empty outside a turn, and value() would then
    // throw. While an action is being shown the state differs, so a second click is refused.
    const bool hasTurn = state_ == CHOOSE_USER_ACTION && round_.turn().value().box == box && ownerOf(box) == seat;
    if (hasTurn && round_.allows(action, balanceAt(seat))) {
        perform(action);
        return;
    }
    send(seat, blackjack::ActionReply{.Result_ = kActionRefused}, notices_.action);
    // The client has put its buttons away, and brings them back only for a turn.
    if (hasTurn) nextTurn();
}

// Carries out an action that is already known to be allowed. The owner and the cost are read
// before play, which changes the hand and may move the turn: after doubling a stake of 100, costOf
// would see 200.
void BlackjackHouse::perform(ACTION_BJ action) {
    const int seat = ownerOf(round_.turn().value().box);
    balanceAt(seat) -= round_.costOf(action);
    blackjack::ActionReply reply = round_.play(action, shoe_);
    reply.LeftChip_ = balanceAt(seat);
    // A reply without a mission matches neither entry and carries no reward.
    for (const BJ_MISSION_DATA& mission : missions().MissionData_) {
        if (mission.Type_ != reply.MissionType_) continue;
        accountAt(seat).earn(mission.RewardType_, mission.RewardValue_);
        reply.RewardType_ = mission.RewardType_;
        reply.RewardValue_ = mission.RewardValue_;
    }

    state_ = USER_ACTION_ANI;
    broadcast(reply, notices_.action);
    awaitAnimations(toInt(USER_ACTION_ANI), kActionTimeout, [this] { nextTurn(); });
}

}  // namespace zelk::practice
