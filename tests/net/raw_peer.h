/*
 * Gives tests the far end of a TCP connection on the loopback address. A RawPeer binds a port, the
 * code under test connects to it, and accept() hands over a RawConnection that writes raw bytes
 * and reads back bytes or whole records. Accepting and reading both go through awaitReadable
 * first, so silence ends in an exception after kPeerPatience, while eventually() polls a condition
 * and answers false when time is up.
 */
#pragma once

#include <poll.h>

#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <chrono>
#include <functional>
#include <thread>

#include "net/wire/codec.h"

// A bare TCP peer that says exactly what a test tells it to. Every wait gives up rather than hang.
namespace zelk::test {

inline constexpr std::chrono::milliseconds kPeerPatience{20'000};

inline bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPeerPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return true;
}

inline void awaitReadable(int descriptor) {
    pollfd watched{.fd = descriptor, .events = POLLIN};
    // poll returns 0 on a timeout and -1 on an error, and both throw. A close by the other end
    // counts as readable, so the read that follows finds the end at once.
    if (::poll(&watched, 1, kPeerPatience.count()) != 1) throw std::runtime_error("the peer heard nothing");
}

// The record's frame as a server sends it.
template <class Record>
Frame fromServer(const Record& record) {
    Frame frame = PacketUtil::Serialize(record);
    frame[wire::kNumOffset] = wire::kServerNum;
    return frame;
}

inline Frame joined(const std::vector<Frame>& frames) {
    Frame all;
    for (const Frame& frame : frames) all.insert(all.end(), frame.begin(), frame.end());
    return all;
}

class RawConnection {
public:
    explicit RawConnection(asio::ip::tcp::socket socket) : socket_(std::move(socket)) {
        socket_.set_option(asio::ip::tcp::no_delay(true));
    }

    void write(FrameView bytes) { asio::write(socket_, asio::buffer(bytes.data(), bytes.size())); }
    void close() { socket_.close(); }

    // Fewer bytes when the other end closes first.
    Frame read(size_t count) {
        Frame bytes(count);
        size_t filled = 0;
        // The overload with an error code keeps the end of the stream from throwing: it only ends
        // the loop, and the resize below drops the part that was not filled.
        for (std::error_code error; filled < count && !error;) {
            awaitReadable(socket_.native_handle());
            filled += socket_.read_some(asio::buffer(bytes) + filled, error);
        }
        bytes.resize(filled);
        return bytes;
    }

    template <class Record>
    Record read() {
        return PacketUtil::Deserialize<Record>(read(wire::sizeOf<Record>()));
    }

    // Takes a byte off the stream if one is there. Silence throws instead of answering false.
    bool endsHere() { return read(1).empty(); }

private:
    asio::ip::tcp::socket socket_;
};

class RawPeer {
public:
    // One that does not listen refuses every connection.
    explicit RawPeer(bool listening = true) : acceptor_(context_, asio::ip::tcp::v4()) {
        // Port 0 lets the system choose a free port. It is bound even when nothing listens, so
        // port() still has a number to give.
        acceptor_.bind({asio::ip::address_v4::loopback(), 0});
        if (listening) acceptor_.listen();
    }

    uint16_t port() const { return acceptor_.local_endpoint().port(); }

    RawConnection accept() {
        awaitReadable(acceptor_.native_handle());
        return RawConnection(acceptor_.accept());
    }

private:
    asio::io_context context_;
    asio::ip::tcp::acceptor acceptor_;
};

}  // namespace zelk::test
