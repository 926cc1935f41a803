/*
 * Joins two connections, whose callbacks come on the network thread, to a main thread that pumps
 * them. Received data frames are decoded on the network thread and wait in a queue until the pump
 * runs their commands; outgoing frames are gathered as bytes per connection and sent in one piece
 * at the next flush. One mutex guards both links and the queues. Requests are refused until the
 * queued authentication step has run, so Connect alone does not open the way for them.
 */
#include "net/async_socket.h"

#include "engine/core/log.h"
#include "net/network_thread.h"
#include "net/send_functions.h"
#include "net/wire/connection_records.h"
#include "net/zelk_socket.h"

namespace zelk {
namespace {

using enum SOCKETSTATE;

// Carries a call from the network thread to the main one.
class Execute_Call final : public Execute {
public:
    explicit Execute_Call(std::function<void()> call) : call_(std::move(call)) {}
    void execute() override { call_(); }

private:
    std::function<void()> call_;
};

class Execute_NoServer final : public Execute {
public:
    void execute() override { AsyncSocket::Instance().connectFailed.emit(); }
};

// Reads the octets in memory order, so on a little-endian machine the lowest byte comes first:
// 0x0100007F gives 127.0.0.1. The upper four bytes are ignored.
std::string dottedAddress(int64_t address) {
    const auto octets = std::bit_cast<std::array<uint8_t, sizeof address>>(address);
    return fmt::format("{}.{}.{}.{}", octets[0], octets[1], octets[2], octets[3]);
}

bool isVersionRequest(FrameView frame) {
    return frame.size() > wire::kNumberOffset && frame[wire::kDomainOffset] == kVersionRequest &&
           frame[wire::kNumberOffset] == kVersionRequest;
}

void append(Frame& queue, FrameView bytes) {
    queue.insert(queue.end(), bytes.begin(), bytes.end());
}

}  // namespace

AsyncSocket::AsyncSocket() : thread_(std::make_unique<NetworkThread>()) {}

AsyncSocket::~AsyncSocket() {
    // Joining first means that no callback can touch the queues or the lock while the members are
    // being destroyed.
    thread_->stop();
}

void AsyncSocket::Connect(const std::string& ip, int port) {
    const SOCKETSTATE state = SOCKETSTATE_();
    if (state == SOCKET_CONNECTING || state == SOCKET_CONNECTED) return;
    DisConnect();

    // The mutex is not recursive, and SOCKETSTATE_ and DisConnect lock it themselves, so it can be
    // taken only after them.
    const std::lock_guard lock(mutex_);
    open(m_Socket, &AsyncSocket::OnConnectLogin, &AsyncSocket::OnClosedLogin);
    m_Socket.socket->Connect(ip, port, true);
}

void AsyncSocket::DisConnect() {
    const std::lock_guard lock(mutex_);
    for (Link* link : {&m_Socket, &m_SocketGS}) {
        forget(*link);
        link->sendQueue.clear();
    }
    selfQueue_.clear();
    receiveQueue_.clear();
}

SOCKETSTATE AsyncSocket::SOCKETSTATE_() const {
    const std::lock_guard lock(mutex_);
    return m_Socket.socket ? m_Socket.socket->state() : SOCKET_NONE;
}

Traffic AsyncSocket::traffic() const {
    return thread_->traffic();
}

// A table request goes to the game queue even when there is no game connection; flushSendQueues
// settles which way it travels. A frame without a readable id goes to the lobby.
bool AsyncSocket::Push_SendQueue(FrameView frame) {
    const auto id = wire::messageIdOf(frame);
    const std::lock_guard lock(mutex_);
    if (!m_Socket.authenticated) return false;
    append(id && isTableDomain(id->domain) ? m_SocketGS.sendQueue : m_Socket.sendQueue, frame);
    return true;
}

bool AsyncSocket::flushSendQueues() {
    const std::lock_guard lock(mutex_);
    if (!m_Socket.authenticated) return false;

    // Table requests wait for a game connection that is being made; without one they take the first.
    Frame forLobby;
    bool sent = false;
    if (!m_SocketGS.socket) {
        // Swapped in before the lobby's bytes are appended, so redirected table requests go out
        // first: 20 waiting bytes here and 30 there become one send of 50.
        forLobby.swap(m_SocketGS.sendQueue);
    } else if (m_SocketGS.authenticated && !m_SocketGS.sendQueue.empty()) {
        m_SocketGS.socket->Send(std::exchange(m_SocketGS.sendQueue, {}));
        sent = true;
    }
    append(forLobby, std::exchange(m_Socket.sendQueue, {}));
    if (forLobby.empty()) return sent;
    // The socket cannot be null here, since forget clears it and the authenticated flag together
    // under the lock.
    m_Socket.socket->Send(std::move(forLobby));
    return true;
}

template <class Entry>
std::optional<Entry> AsyncSocket::takeFirst(std::deque<Entry>& queue) {
    // The lock covers only the removal of one entry. A command can therefore queue more work,
    // which the same loop picks up, or call DisConnect, which ends the loop by emptying the queue.
    const std::lock_guard lock(mutex_);
    if (queue.empty()) return std::nullopt;
    Entry first = std::move(queue.front());
    queue.pop_front();
    return first;
}

void AsyncSocket::runSelfQueue() {
    while (const auto command = takeFirst(selfQueue_)) {
        engine::guarded("command", [&] { (*command)->execute(); });
    }
}

void AsyncSocket::runReceiveQueue() {
    while (const auto received = takeFirst(receiveQueue_)) {
        dataArrived.emit(received->domain);
        // The command is null when the message had no route or its record was rejected. The signal
        // has still gone out, so such a reply can release the next login request.
        if (received->command) engine::guarded("command", [&] { received->command->execute(); });
    }
}

// Requests are accepted only from here on, so that none can get ahead of the authentication.
void AsyncSocket::authenticate() {
    {
        const std::lock_guard lock(mutex_);
        // The connection may have closed while this step waited in the queue; the flag then stays
        // false and requests remain refused.
        m_Socket.authenticated = m_Socket.socket != nullptr;
    }
    SendFunctions::AuthenticationPacket();
}

void AsyncSocket::OnConnectLogin(const ZelkSocket& source, bool isConnected) {
    if (isConnected) {
        pushSelfQueue(source, std::make_unique<Execute_Call>([this] { authenticate(); }));
    } else {
        pushSelfQueue(source, std::make_unique<Execute_NoServer>());
    }
}

void AsyncSocket::OnClosedLogin(const ZelkSocket& source) {
    const std::lock_guard lock(mutex_);
    if (!isCurrent(source)) return;
    // The game connection does not outlive the login one. Unsent bytes stay in their queues until
    // DisConnect clears them.
    forget(m_SocketGS);
    forget(m_Socket);
}

void AsyncSocket::OnConnectGame(const ZelkSocket& source, bool isConnected) {
    const std::lock_guard lock(mutex_);
    if (!isCurrent(source)) return;
    if (!isConnected) {
        // With the socket gone, table requests that were waiting for it take the lobby connection
        // at the next flush.
        forget(m_SocketGS);
        return;
    }
    // Sent directly instead of through the queue, so that it precedes the table requests already
    // waiting there. The flag follows under the same lock, which keeps a flush from slipping in
    // between.
    m_SocketGS.socket->Send(PacketUtil::Serialize(NET_AuthenticationPacket{.wParam = gameGUID}));
    m_SocketGS.authenticated = true;
}

void AsyncSocket::OnClosedGame(const ZelkSocket& source) {
    const std::lock_guard lock(mutex_);
    if (isCurrent(source)) forget(m_SocketGS);
}

void AsyncSocket::Push_ReceiveQueue(const ZelkSocket& source, FrameView frame) {
    // receiveControl reads the domain byte without a check of its own and relies on this one.
    if (frame.size() <= wire::kDomainOffset) return;
    switch (Channel{frame[wire::kChannelOffset]}) {
        case Channel::Control: receiveControl(source, frame); break;
        case Channel::Data: receiveData(source, frame); break;
        case Channel::Version:
            if (isVersionRequest(frame))
                pushSelfQueue(source, std::make_unique<Execute_Call>(SendFunctions::VersionCheck));
            break;
        default: break;
    }
}

void AsyncSocket::receiveControl(const ZelkSocket& source, FrameView frame) {
    const std::lock_guard lock(mutex_);
    if (!isCurrent(source)) return;

    const ControlOrder order{frame[wire::kDomainOffset]};
    if (order == ControlOrder::CloseGameConnection) {
        forget(m_SocketGS);
    } else if (order == ControlOrder::OpenGameConnection) {
        const auto data = PacketUtil::Deserialize<CS_SERVER_CONNECTION_DATA>(frame);
        // Stored before Connect, because OnConnectGame puts it into the first packet.
        gameGUID = data.Data_;
        open(m_SocketGS, &AsyncSocket::OnConnectGame, &AsyncSocket::OnClosedGame);
        m_SocketGS.socket->Connect(dottedAddress(data.Address_), data.Port_, false);
    }
}

void AsyncSocket::receiveData(const ZelkSocket& source, FrameView frame) {
    const auto id = wire::messageIdOf(frame);
    if (!id) return;
    // Decoded before the lock is taken, so a long record does not hold up the main thread.
    auto command = dispatcher_.decode(*id, frame);

    const std::lock_guard lock(mutex_);
    if (isCurrent(source)) receiveQueue_.push_back({id->domain, std::move(command)});
}

void AsyncSocket::pushSelfQueue(const ZelkSocket& source, std::unique_ptr<Execute> command) {
    const std::lock_guard lock(mutex_);
    // The check and the push share one lock. Otherwise DisConnect could clear the queue between
    // them and a stale command would still get in.
    if (isCurrent(source)) selfQueue_.push_back(std::move(command));
}

bool AsyncSocket::isCurrent(const ZelkSocket& source) const {
    // Either connection passes; which one it is follows from the callbacks that open gave it. An
    // empty link matches nothing, as the address of a reference is not null.
    return &source == m_Socket.socket.get() || &source == m_SocketGS.socket.get();
}

void AsyncSocket::open(Link& link, void (AsyncSocket::*onConnect)(const ZelkSocket&, bool),
                       void (AsyncSocket::*onClosed)(const ZelkSocket&)) {
    forget(link);
    link.socket = std::make_shared<ZelkSocket>(*thread_);
    ZelkSocket& socket = *link.socket;
    // The callbacks hold a plain reference to their socket; a shared pointer stored inside the
    // socket itself would keep it alive for good. They are set before the caller starts Connect.
    socket.fnConnected = [this, &socket, onConnect](bool isConnected) { (this->*onConnect)(socket, isConnected); };
    socket.fnClosed = [this, &socket, onClosed] { (this->*onClosed)(socket); };
    socket.fnReceived = [this, &socket](FrameView frame) { Push_ReceiveQueue(socket, frame); };
    socket.fnLog = [this, &socket](const std::string& line) {
        // The line is copied into the call, which runs later on the main thread.
        pushSelfQueue(socket, std::make_unique<Execute_Call>([this, line] { logged.emit(line); }));
    };
}

// Leaves sendQueue alone, so table requests survive the opening or loss of a game connection.
void AsyncSocket::forget(Link& link) {
    if (link.socket) link.socket->abandon();
    link.socket.reset();
    link.authenticated = false;
}

}  // namespace zelk
