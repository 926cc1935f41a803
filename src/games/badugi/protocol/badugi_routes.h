#pragma once

#include "net/route.h"

namespace zelk {

RouteTable badugiRoutes();

}  // namespace zelk
