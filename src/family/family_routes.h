/*
 * Declares the builders of four route tables, each returned by value.
 */
#pragma once

#include "net/route.h"

namespace zelk {

RouteTable familyRoutes();
RouteTable territoryReservationRoutes();
RouteTable cityWarRoutes();
RouteTable scoutRoutes();

}  // namespace zelk
