#pragma once

#include <string>

#include "net/route.h"

namespace zelk {

// A search costs so many gems, and needs that level.
inline constexpr int USE_GEM_FOR_SEARCH = 300;
inline constexpr int SEARCH_LEVEL = 100;

RouteTable userSearchRoutes();

namespace SendFunctions {

void Send_Req_Record(const std::string& UserID);

}  // namespace SendFunctions
}  // namespace zelk
