#pragma once

#include "net/route.h"

namespace zelk {

RouteTable ownInfoRoutes();
RouteTable itemRoutes();
RouteTable photoRoutes();
RouteTable rankRoutes();

}  // namespace zelk
