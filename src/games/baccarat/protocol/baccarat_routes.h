#pragma once

#include "net/route.h"

namespace zelk {

RouteTable baccaratRoutes();

}  // namespace zelk
