#pragma once

#include <string_view>

#include "harness/journey.h"

namespace zelk::test {

bool isOnScreen(Vec2 point);

// Taps the control when it is on screen and nothing covers it; never waits.
bool tapIfFree(Journey& game, std::string_view name);

// From anywhere to a lobby with nothing over it, with nothing but taps and the back key. A game that has quit is
// started again.
void returnToLobby(Journey& game);

}  // namespace zelk::test
