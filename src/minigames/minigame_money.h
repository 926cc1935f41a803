#pragma once

#include <cstdint>

#include "foundation/enums/declarations.h"

namespace zelk::minigames {

// Sets the player's balance of chips, tokens or gems to what the server holds, and redraws it in the lobby. Other
// kinds are left alone; false for them.
bool bookBalance(REWARD_TYPE kind, int64_t balance);
// Adds a prize of chips, tokens, gems or points to the balance, and redraws it. False for other kinds.
bool addToBalance(REWARD_TYPE kind, int64_t amount);
// The lobby's money display, when the lobby is the scene.
void redrawMoney();

}  // namespace zelk::minigames
