/*
 * Declares the functions that return each message group's route table.
 */
#pragma once

#include "net/route.h"

namespace zelk {

RouteTable ownInfoRoutes();
RouteTable itemRoutes();
RouteTable photoRoutes();
RouteTable rankRoutes();
RouteTable hallOfFameRoutes();

}  // namespace zelk
