#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "app/routes.h"
#include "net/wire/codec.h"

namespace zelk::test {

// The frames that the client would refuse: no route takes their number, or their record does not read.
inline std::vector<std::string> refusedByTheClient(const std::vector<Frame>& frames) {
    static const RouteTable routes = allRoutes();
    std::vector<std::string> refused;
    for (const Frame& frame : frames) {
        const auto id = wire::messageIdOf(frame);
        const auto route = std::ranges::find_if(routes, [&](const Route& each) { return id && each.id == *id; });
        if (route == routes.end() || !route->decode(frame)) refused.push_back(id ? toString(*id) : "?");
    }
    return refused;
}

}  // namespace zelk::test
