/*
 * Hands out the tables that route the server's mini-game packets to their handlers, grouped by
 * feature.
 */
#pragma once

#include "net/route.h"

namespace zelk {

RouteTable gameCenterRoutes();
RouteTable ladderRoutes();
RouteTable lotteryRoutes();
RouteTable luckyTicketRoutes();
RouteTable girlRoutes();
RouteTable randomBoxRoutes();
RouteTable keyRoutes();
RouteTable jackpotWorldRoutes();
RouteTable pigRoutes();

}  // namespace zelk
