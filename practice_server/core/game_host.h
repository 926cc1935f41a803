#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <chrono>
#include <memory>
#include <vector>

#include "net/traffic.h"
#include "practice_server/core/session.h"

namespace zelk::practice {

class Server;

// The TCP side: accepts connections, takes each through the handshake and hands its requests to the server.
// One port serves both kinds of connection; the authentication record tells which is which.
class GameHost {
public:
    explicit GameHost(Server& server);
    ~GameHost();

    uint16_t port() const { return address_.port(); }
    void setListening(bool listening);

    // Sleeps up to `patience` for the first thing to do.
    void poll(std::chrono::milliseconds patience);
    // Ends that sleep; for any thread.
    void wake();

    void transmit(Connection& connection, Frame frame);
    void closeAll();
    void end(Session& session);
    uint32_t nextGameId() { return ++lastGameId_; }

    std::vector<Ref<Session>> sessions() const;
    Traffic traffic() const;

private:
    void bindPort();
    void accept();
    void adopt(asio::ip::tcp::socket socket);
    void onFrame(Connection& connection, FrameView frame);
    void authenticate(Connection& connection, FrameView frame);
    void checkVersion(Session& session, FrameView frame);
    void onClosed(Connection& connection);

    Server& server_;
    asio::io_context context_;
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning_;
    asio::ip::tcp::endpoint address_;
    asio::ip::tcp::acceptor acceptor_;
    bool listening_ = false;
    std::vector<std::shared_ptr<Connection>> connections_;
    std::vector<std::unique_ptr<Session>> sessions_;
    uint32_t lastGameId_ = 0;
};

}  // namespace zelk::practice
