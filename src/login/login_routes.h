#pragma once

#include "net/route.h"

namespace zelk {

// The version reply and the login reply.
RouteTable handshakeRoutes();
RouteTable creationRoutes();
// A new nickname or password.
RouteTable accountRoutes();

}  // namespace zelk
