#pragma once

#include <unordered_map>

#include "net/route.h"

namespace zelk {

// All features' dispatcher tables as one. Once built it never changes, so any thread may use it.
class Dispatcher {
public:
    Dispatcher() = default;
    // Throws when two routes claim one message.
    explicit Dispatcher(const RouteTable& routes);

    // The frame's command. Nothing for a message that has no route or that fails its range check.
    std::unique_ptr<Execute> decode(MessageId id, FrameView frame) const;

private:
    std::unordered_map<uint16_t, Route> routes_;
};

}  // namespace zelk
