#pragma once

// What all the ways of putting down a chip have in common.

#include "games/baccarat/protocol/baccarat_types.h"

namespace zelk {

int64_t ownBet(BET_AREA area);
// Bets are being taken, and the player has not dealt yet.
bool ownSeatIsBetting();
// That, and nothing covers the table or has just stopped covering it.
bool tapMayBet();

// Adds to the own bet, with the sound of a chip, and tells the server; the caller draws the chips. A refused bet gets
// a warning, and on an empty area a notice of its minimum.
bool placeOwnBet(BET_AREA area, int64_t amount);
// The floating "bet at least..." and the pointing hand.
void showMinimumBet(BET_AREA area);

}  // namespace zelk
