/*
 * Merges the route tables into one map keyed by message id, and turns a received frame into its
 * command through the route found there.
 */
#include "net/dispatcher.h"

#include "engine/core/log.h"

namespace zelk {

Dispatcher::Dispatcher(const RouteTable& routes) {
    for (const Route& route : routes) {
        // For a key already present, emplace keeps the first route and reports false.
        if (!routes_.emplace(route.id.key(), route).second) {
            throw std::logic_error(fmt::format("message {} has two routes", toString(route.id)));
        }
    }
}

std::unique_ptr<Execute> Dispatcher::decode(MessageId id, FrameView frame) const {
    const auto route = routes_.find(id.key());
    if (route == routes_.end()) {
        log::debug("Message {} has no route", toString(id));
        return nullptr;
    }
    auto command = route->second.decode(frame);
    if (!command) log::warning("Message {} is malformed or out of range and was dropped", toString(id));
    return command;
}

}  // namespace zelk
