#pragma once

#include "net/route.h"

namespace zelk {

RouteTable holdemRoutes();

}  // namespace zelk
