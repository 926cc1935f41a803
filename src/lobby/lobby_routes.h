#pragma once

#include "net/route.h"

namespace zelk {

// Rooms and tables, entering, and the replies that land in the lobby's controller.
RouteTable lobbyRoutes();

}  // namespace zelk
