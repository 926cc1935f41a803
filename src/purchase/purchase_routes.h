/*
 * Declares the route tables that lead purchase replies to their receivers.
 */
#pragma once

#include "net/route.h"

namespace zelk {

RouteTable bankRoutes();
RouteTable thanksCouponRoutes();
RouteTable inAppPurchaseRoutes();
RouteTable refillRoutes();

}  // namespace zelk
