#pragma once

#include "net/route.h"

namespace zelk {

RouteTable blackjackRoutes();

}  // namespace zelk
