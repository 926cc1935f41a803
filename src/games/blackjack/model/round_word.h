#pragma once

#include <span>
#include <vector>

#include "games/blackjack/model/bj_hand.h"

namespace zelk {

class BlackjackModel;

// How a round went for the player, in one word for the table to say.
// `Even`: several hands, some won and some lost, whose returns add up to the stakes.
enum class RoundWord : uint8_t { None, Blackjack, Win, DealerBust, Push, Even, Surrender, Lose, Bust };

// Each hand is judged as the result panel judges it, by what came back on its main stake. None when no hand was
// played for a stake.
RoundWord roundWordOf(std::span<const BJ_Hand* const> hands, const BJ_Hand& dealer);
// Over every hand of the player's boxes.
RoundWord ownRoundWord(const BlackjackModel& model);

}  // namespace zelk
