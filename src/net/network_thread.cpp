/*
 * Runs the sockets' io_context on its own thread and keeps a locked table of traffic figures per
 * socket.
 */
#include "net/network_thread.h"

#include <algorithm>

namespace zelk {

// The work guard keeps run() from returning while no socket has work; the thread is declared last,
// so it starts after the other members exist.
NetworkThread::NetworkThread() : keepRunning_(context_.get_executor()), thread_([this] { context_.run(); }) {}

void NetworkThread::stop() {
    context_.stop();
    // The check lets stop be called again by the destructor.
    if (thread_.joinable()) thread_.join();
}

Traffic NetworkThread::traffic() const {
    const std::lock_guard lock(mutex_);
    Traffic all;
    for (const auto& [socket, traffic] : traffic_) all.push_back(traffic);
    std::ranges::sort(all);
    return all;
}

void NetworkThread::enter(const ZelkSocket& socket) {
    const std::lock_guard lock(mutex_);
    traffic_[&socket] = {};
}

void NetworkThread::amend(const ZelkSocket& socket, const std::function<void(ConnectionTraffic&)>& change) {
    const std::lock_guard lock(mutex_);
    if (const auto entry = traffic_.find(&socket); entry != traffic_.end()) change(entry->second);
}

void NetworkThread::leave(const ZelkSocket& socket) {
    const std::lock_guard lock(mutex_);
    traffic_.erase(&socket);
}

}  // namespace zelk
