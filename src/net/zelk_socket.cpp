/*
 * Carries one connection from name lookup through a receive loop to its end, as a chain of asio
 * handlers. Each handler holds a shared pointer to the socket, which therefore outlives its
 * owner's reference while an operation is pending. The public calls check the atomic state or
 * update the traffic record at once, and post the rest to the network thread's context. A
 * connection ends in a failed `ConnectCallback` or in `finish`, and both leave the network thread
 * that `Connect` entered.
 */
#include "net/zelk_socket.h"

#include <asio/connect.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>

#include "engine/core/log.h"
#include "net/network_thread.h"
#include "net/wire/codec.h"

namespace zelk {

using asio::ip::tcp;
using enum SOCKETSTATE;

ZelkSocket::ZelkSocket(NetworkThread& thread)
    : thread_(thread), resolver_(thread.context()), m_Socket(thread.context()) {}

void ZelkSocket::Connect(std::string ip, int port, bool log) {
    SOCKETSTATE unused = SOCKET_NONE;
    // The state never returns to SOCKET_NONE, so a second call does nothing, even after a
    // disconnect.
    if (!SOCKETSTATE_.compare_exchange_strong(unused, SOCKET_CONNECTING)) return;
    thread_.enter(*this);
    asio::post(thread_.context(), [self = shared_from_this(), ip = std::move(ip), port, log] {
        if (!log) self->fnLog = nullptr;
        self->resolve(ip, port);
    });
}

void ZelkSocket::resolve(const std::string& ip, int port) {
    if (fnLog) fnLog(fmt::format("============= Connect ip : {} {}", ip, port));
    if (ip.empty() || port <= 0 || port > UINT16_MAX) {
        // An empty list reports the failure: a port of 0 or 70000 ends in `fnConnected(false)`, as
        // a failed lookup does.
        connectTo({});
        return;
    }
    resolver_.async_resolve(ip, std::to_string(port), tcp::resolver::numeric_service,
                            [self = shared_from_this()](std::error_code, const tcp::resolver::results_type& found) {
                                self->connectTo(Addresses(found.begin(), found.end()));
                            });
}

void ZelkSocket::connectTo(const Addresses& addresses) {
    // `abandon` may have run during the lookup, and connecting now would open the socket again.
    if (addresses.empty() || abandoned_) {
        ConnectCallback(asio::error::host_not_found);
        return;
    }
    const char* family = addresses.front().address().is_v4() ? "InterNetwork" : "InterNetworkV6";
    if (fnLog) fnLog(fmt::format("========= AddressFamily : {}", family));
    asio::async_connect(m_Socket, addresses, [self = shared_from_this()](std::error_code error, const tcp::endpoint&) {
        self->ConnectCallback(error);
    });
}

void ZelkSocket::ConnectCallback(std::error_code error) {
    tcp::endpoint local;
    // Each step runs only if the one before it succeeded. A socket that was closed after
    // connecting fails here, and counts as a failed connection.
    if (!error) m_Socket.set_option(tcp::no_delay(true), error);
    if (!error) local = m_Socket.local_endpoint(error);
    if (error) {
        if (!abandoned_) log::warning("Error -- ConnectCallback {}", error.message());
        SOCKETSTATE_ = SOCKET_DISCONNECTED;
        m_Socket.close(error);
        if (fnConnected) fnConnected(false);
        thread_.leave(*this);
        return;
    }
    SOCKETSTATE_ = SOCKET_CONNECTED;
    // The read completes in a later handler, so `fnConnected(true)` still comes before the first
    // frame.
    Receive();
    if (fnConnected) fnConnected(true);
    thread_.amend(*this, [&](ConnectionTraffic& traffic) { traffic.clientPort = local.port(); });
}

void ZelkSocket::Receive() {
    const auto space = m_SocketStatus.space();
    m_Socket.async_read_some(
        asio::buffer(space.data(), space.size()),
        [self = shared_from_this()](std::error_code error, size_t count) { self->ReceiveCallback(error, count); });
}

void ZelkSocket::ReceiveCallback(std::error_code error, size_t count) {
    if (error == asio::error::eof || abandoned_) {
        finish();
        return;
    }
    try {
        // Thrown so that a read error ends the connection the same way as an exception from the
        // cutter or from `fnReceived`.
        if (error) throw std::system_error(error);
        m_SocketStatus.received(count);
        deliverFrames();
    } catch (const std::exception& failure) {
        log::info("Exception e : {}", failure.what());
        finish();
        return;
    }
    thread_.amend(*this, [count](ConnectionTraffic& traffic) { traffic.toClient += count; });
    Receive();
}

void ZelkSocket::deliverFrames() {
    for (FrameView frame = m_SocketStatus.next(); !frame.empty(); frame = m_SocketStatus.next()) {
        // A frame with any other `num` is dropped, and the connection goes on.
        if (frame[wire::kNumOffset] == wire::kServerNum && fnReceived) fnReceived(frame);
    }
}

void ZelkSocket::finish() {
    // Set before `fnClosed` runs, so a `Send` from inside that callback does nothing.
    SOCKETSTATE_ = SOCKET_DISCONNECTED;
    std::error_code ignored;
    m_Socket.close(ignored);
    if (fnClosed) fnClosed();
    thread_.leave(*this);
}

void ZelkSocket::Send(Frame data) {
    if (state() != SOCKET_CONNECTED) return;
    // Counted before the capture below moves the data away.
    thread_.amend(*this, [&](ConnectionTraffic& traffic) { traffic.toServer += data.size(); });
    asio::post(thread_.context(), [self = shared_from_this(), data = std::move(data)] {
        self->waiting_.insert(self->waiting_.end(), data.begin(), data.end());
        self->writeWaiting();
    });
}

// One write at a time, and each to its last byte, so that frames never interleave.
void ZelkSocket::writeWaiting() {
    // A non-empty `writing_` means that a write is under way. Frames of 12 and 13 bytes posted
    // meanwhile gather in `waiting_` and leave together as one write of 25.
    if (!writing_.empty() || waiting_.empty() || state() != SOCKET_CONNECTED) return;
    writing_.swap(waiting_);
    asio::async_write(m_Socket, asio::buffer(writing_),
                      [self = shared_from_this()](std::error_code error, size_t) { self->SendCallback(error); });
}

// A failed send leaves it to the receiving side to notice the end of the connection.
void ZelkSocket::SendCallback(std::error_code error) {
    if (error && state() == SOCKET_CONNECTED && !abandoned_) {
        log::warning("Error -- SendCallback(IAsyncResult ar) {}", error.message());
    }
    // Emptied after a failure too, or no later write could start.
    writing_.clear();
    writeWaiting();
}

void ZelkSocket::Close() {
    if (state() != SOCKET_CONNECTED) return;
    thread_.amend(*this, [](ConnectionTraffic& traffic) { traffic.clientPort = 0; });
    asio::post(thread_.context(), [self = shared_from_this()] {
        std::error_code ignored;
        // The shutdown makes the pending read complete, and that leads to `finish`, where the
        // socket is closed and `fnClosed` runs.
        self->m_Socket.shutdown(tcp::socket::shutdown_both, ignored);
    });
}

void ZelkSocket::abandon() {
    thread_.amend(*this, [](ConnectionTraffic& traffic) { traffic.clientPort = 0; });
    // Posted even from the network thread, so that a callback which abandons its own socket is not
    // destroyed while it runs. Closing the socket makes pending operations complete with an error,
    // and their handlers then leave the network thread.
    asio::post(thread_.context(), [self = shared_from_this()] {
        self->abandoned_ = true;
        self->fnConnected = nullptr;
        self->fnReceived = nullptr;
        self->fnClosed = nullptr;
        self->fnLog = nullptr;
        self->resolver_.cancel();
        std::error_code ignored;
        self->m_Socket.close(ignored);
    });
}

}  // namespace zelk
