#pragma once

#include "net/route.h"

namespace zelk {

RouteTable shopCatalogueRoutes();

}  // namespace zelk
