#pragma once

#include "net/route.h"

namespace zelk {

RouteTable blackjackSoloRoutes();

}  // namespace zelk
