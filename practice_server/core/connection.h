#pragma once

#include <asio/ip/tcp.hpp>
#include <functional>
#include <memory>

#include "engine/core/ref.h"
#include "net/traffic.h"
#include "net/wire/frame_cutter.h"

namespace zelk::practice {

class Session;

// One accepted socket. It works only inside the server's poll and never blocks.
class Connection : public engine::Object, public std::enable_shared_from_this<Connection> {
public:
    explicit Connection(asio::ip::tcp::socket socket);

    // `onFrame` may throw `wire::Error` to end the connection.
    void start(std::function<void(FrameView)> onFrame, std::function<void()> onClosed);
    // In writes of at most `piece` bytes.
    void send(FrameView bytes, size_t piece);
    // After what has been sent.
    void close();

    const ConnectionTraffic& traffic() const { return traffic_; }

    // Whose it is; empty until it has authenticated.
    Ref<Session> session;
    // When its last delayed frame is due, which later ones must not overtake.
    double delayedUntil = 0;

private:
    void receive();
    void onReceived(size_t count);
    void writeWaiting();
    void closeNow();

    asio::ip::tcp::socket socket_;
    wire::FrameCutter cutter_;
    std::function<void(FrameView)> onFrame_;
    std::function<void()> onClosed_;
    Frame writing_;
    Frame waiting_;
    size_t piece_ = 0;
    bool closing_ = false;
    ConnectionTraffic traffic_;
};

}  // namespace zelk::practice
