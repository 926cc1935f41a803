#pragma once

#include "net/route.h"

namespace zelk {

// The server's answer that it cannot bring a table up to date, which ends at the lobby.
RouteTable syncFailedRoutes();

}  // namespace zelk
