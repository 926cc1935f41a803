#pragma once

#include "net/route.h"

namespace zelk {

// The game-centre replies of the reel machine's entry.
RouteTable slotRoutes();

}  // namespace zelk
