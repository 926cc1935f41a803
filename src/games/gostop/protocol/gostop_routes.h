#pragma once

#include "net/route.h"

namespace zelk {

// Every reply of the Go-Stop table, each to its controller's handler.
RouteTable gostopRoutes();

}  // namespace zelk
