#pragma once

// What every way of staking at a Blackjack table has in common.

#include "games/blackjack/protocol/blackjack_types.h"

namespace zelk::blackjack {

// The table takes bets, and the player has neither dealt nor passed.
bool ownSeatIsBetting();

// Into the model only, on the box at that screen position. False when nothing was added.
bool addStake(int place, BET_AREA_BJ area, int64_t amount);
// Sends and draws what was added, or sounds the refusal. Returns `added`.
bool reportStake(bool added);

// The notice of the least bet, and the hand that points at the spot.
void showMinimumBet(BET_AREA_BJ area);
// After a refusal. An area that holds a stake already was refused for another reason.
void showMinimumBetIfEmpty(BET_AREA_BJ area);

}  // namespace zelk::blackjack
