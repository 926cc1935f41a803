#pragma once

#include "net/route.h"

namespace zelk {

// The notices that go to whichever table is open.
RouteTable tableRoutes();

}  // namespace zelk
