#pragma once

#include <memory>
#include <vector>

#include "net/execute.h"
#include "net/wire/message_id.h"
#include "net/wire/stream.h"

namespace zelk {

namespace wire {
struct Shape;
}

// Turns the frames of one message into commands. Runs on the socket's thread.
struct Route {
    MessageId id;
    std::unique_ptr<Execute> (*decode)(FrameView frame);
    wire::Shape (*shape)();
};

using RouteTable = std::vector<Route>;

}  // namespace zelk
