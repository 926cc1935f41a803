#pragma once

#include "net/route.h"

namespace zelk {

RouteTable pokerRoutes();

}  // namespace zelk
