#pragma once

#include "net/route.h"

namespace zelk {

RouteTable familyRoutes();
RouteTable territoryReservationRoutes();
RouteTable cityWarStateRoutes();
RouteTable scoutRoutes();

}  // namespace zelk
