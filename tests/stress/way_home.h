#pragma once

#include "harness/journey.h"

namespace zelk::test {

bool isOnScreen(Vec2 point);

// From anywhere to a lobby with nothing over it, with nothing but taps and the back key. A game that has quit is
// started again.
void returnToLobby(Journey& game);

}  // namespace zelk::test
