/*
 * Declares the functions that each return a social feature's RouteTable.
 */
#pragma once

#include "net/route.h"

namespace zelk {

RouteTable buddyRoutes();
RouteTable mailRoutes();
RouteTable inviteRoutes();
RouteTable presentRoutes();
RouteTable shoutRoutes();
RouteTable boardRoutes();

}  // namespace zelk
