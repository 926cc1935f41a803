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

// Runs the frame as the client would: its route reads the record, and the command runs. False when no route takes it
// or its record does not read.
inline bool runOnTheClient(const Frame& frame) {
    static const RouteTable routes = allRoutes();
    const auto id = wire::messageIdOf(frame);
    const auto route = std::ranges::find_if(routes, [&](const Route& each) { return id && each.id == *id; });
    if (route == routes.end()) return false;
    const auto command = route->decode(frame);
    if (!command) return false;
    command->execute();
    return true;
}

template <class Record>
bool runOnTheClient(const Record& record) {
    return runOnTheClient(PacketUtil::Serialize(record));
}

}  // namespace zelk::test
