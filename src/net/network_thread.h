#pragma once

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "net/traffic.h"

namespace zelk {

class ZelkSocket;

// The one thread on which every socket connects, reads and writes. It must outlive its sockets' handles.
class NetworkThread {
public:
    NetworkThread();
    ~NetworkThread() { stop(); }

    // No callback runs after this returns.
    void stop();

    asio::io_context& context() { return context_; }

    // The sockets keep their own entries; any thread may read or write them.
    Traffic traffic() const;
    void enter(const ZelkSocket& socket);
    void amend(const ZelkSocket& socket, const std::function<void(ConnectionTraffic&)>& change);
    void leave(const ZelkSocket& socket);

private:
    mutable std::mutex mutex_;
    std::map<const ZelkSocket*, ConnectionTraffic> traffic_;
    asio::io_context context_;
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning_;
    std::thread thread_;
};

}  // namespace zelk
