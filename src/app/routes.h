#pragma once

#include "net/route.h"

namespace zelk {

// Every message that the client acts on.
RouteTable allRoutes();

}  // namespace zelk
