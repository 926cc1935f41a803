/*
 * Fits the shared five-seat game to seven-card poker: it sets the missions and the turn lengths,
 * ranks whole hands to compare seats and to rate robots, and picks what follows a betting round.
 * Ranking goes through rankOf, which counts hidden cards too.
 */
#include "practice_server/tables/poker/seven_card_table.h"

#include "foundation/enums/reward_type.h"
#include "games/poker/model/poker_hand_pk.h"

namespace zelk::practice {
namespace {

using enum PK_TABLE_STATE;

constexpr double kTurnSeconds = 7;
constexpr double kLastTurnSeconds = 10;

// When Estimate fails, the result is a default rank.
PokerHandRank rankOf(std::span<const PlayingCard> cards) {
    PokerHand_PK evaluator;
    for (const PlayingCard& card : cards) evaluator.PutCard(card);
    return evaluator.Estimate() ? evaluator.m_high_rank : PokerHandRank{};
}

}  // namespace

SevenCardTable::SevenCardTable(Server& server, const Entry& entry)
    : FiveSeatGame(server, entry), shoe_(server.random(), 1) {
    // Chip prizes grow with the ante: at an ante of 1,000 they are 50,000 and 200,000. The gem
    // prize is fixed.
    missions_.MissionData_ = {
        {{.Hand_ = PK_RANK::FOUR_OF_A_KIND, .RewardType_ = REWARD_TYPE::CHIP, .RewardValue_ = ante_ * 50},
         {.Hand_ = PK_RANK::STRAIGHT_FLUSH, .RewardType_ = REWARD_TYPE::CHIP, .RewardValue_ = ante_ * 200},
         {.Hand_ = PK_RANK::ROYAL_STRAIGHT_FLUSH, .RewardType_ = REWARD_TYPE::GEM, .RewardValue_ = 100}}};
}

// The client times every turn so, whatever the record says.
double SevenCardTable::turnSeconds() const {
    return state_ == BETTING_7 ? kLastTurnSeconds : kTurnSeconds;
}

bool SevenCardTable::beats(int seat, int other) const {
    // Strict, so of two equal hands neither beats the other.
    return rankOf(hands_[seat].cards) > rankOf(hands_[other].cards);
}

int SevenCardTable::robotStrength(int seat) const {
    return std::min(static_cast<int>(rankOf(hands_[seat].cards).m_major_rank), 3);
}

void SevenCardTable::afterRound() {
    if (state_ == BETTING_7) return finishHand();
    dealCard();
}

}  // namespace zelk::practice
