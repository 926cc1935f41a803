#pragma once

#include <string>

#include "net/route.h"

namespace zelk {

RouteTable userSearchRoutes();

namespace SendFunctions {

void Send_Req_Record(const std::string& UserID);

}  // namespace SendFunctions
}  // namespace zelk
