#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/signal.h"
#include "foundation/base_singleton.h"
#include "net/dispatcher.h"
#include "net/socket_state.h"
#include "net/traffic.h"

namespace zelk {

class NetworkThread;
class ZelkSocket;

// Owns the login and lobby connection, the game connection, and the queues between them and the main thread.
// The public side is for the main thread, where the signals are raised too.
class AsyncSocket : public BaseSingleton<AsyncSocket> {
public:
    AsyncSocket();
    ~AsyncSocket();

    // Before the first Connect.
    void setRoutes(const RouteTable& routes) { dispatcher_ = Dispatcher(routes); }

    // Does nothing while the login and lobby connection is connecting or connected.
    void Connect(const std::string& ip, int port);
    // Closes both connections and clears the queues.
    void DisConnect();
    // Of the login and lobby connection.
    SOCKETSTATE SOCKETSTATE_() const;

    // Dropped unless the login and lobby connection is up; false then.
    bool Push_SendQueue(FrameView frame);

    // The pump's three steps. Commands run outside the lock, so they may send, or disconnect.
    void runSelfQueue();
    // Whether anything was waiting.
    bool flushSendQueues();
    void runReceiveQueue();

    Traffic traffic() const;

    // The login and lobby connection could not be made.
    Signal<> connectFailed;
    // Ahead of each data frame's command, also when it has none.
    Signal<Domain> dataArrived;
    // A line for the web log.
    Signal<const std::string&> logged;

private:
    // A connection and the bytes that wait for it.
    struct Link {
        std::shared_ptr<ZelkSocket> socket;
        // Its authentication is queued or sent, so other requests may follow.
        bool authenticated = false;
        Frame sendQueue;
    };

    struct Received {
        Domain domain;
        std::unique_ptr<Execute> command;
    };

    // On the network thread. What comes from a socket that has since been replaced is ignored.
    void OnConnectLogin(const ZelkSocket& source, bool isConnected);
    void OnClosedLogin(const ZelkSocket& source);
    void OnConnectGame(const ZelkSocket& source, bool isConnected);
    void OnClosedGame(const ZelkSocket& source);
    void Push_ReceiveQueue(const ZelkSocket& source, FrameView frame);
    void receiveControl(const ZelkSocket& source, FrameView frame);
    void receiveData(const ZelkSocket& source, FrameView frame);
    void pushSelfQueue(const ZelkSocket& source, std::unique_ptr<Execute> command);

    void authenticate();
    template <class Entry>
    std::optional<Entry> takeFirst(std::deque<Entry>& queue);

    // With the lock held.
    bool isCurrent(const ZelkSocket& source) const;
    void open(Link& link, void (AsyncSocket::*onConnect)(const ZelkSocket&, bool),
              void (AsyncSocket::*onClosed)(const ZelkSocket&));
    static void forget(Link& link);

    std::unique_ptr<NetworkThread> thread_;
    Dispatcher dispatcher_;

    mutable std::mutex mutex_;
    Link m_Socket;
    Link m_SocketGS;
    uint32_t gameGUID = 0;
    std::deque<std::unique_ptr<Execute>> selfQueue_;
    std::deque<Received> receiveQueue_;
};

}  // namespace zelk
