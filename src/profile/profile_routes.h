#pragma once

#include "net/route.h"

namespace zelk {

RouteTable ownInfoRoutes();
RouteTable itemRoutes();

}  // namespace zelk
