#pragma once

#include <asio/ip/tcp.hpp>
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "net/socket_state.h"
#include "net/wire/frame_cutter.h"

namespace zelk {

class NetworkThread;

// One TCP connection to the game server, made with make_shared and used once. It knows frames, not records.
// Any thread may call it, and every call returns at once; the callbacks run on the network thread.
class ZelkSocket : public std::enable_shared_from_this<ZelkSocket> {
public:
    explicit ZelkSocket(NetworkThread& thread);

    void Connect(std::string ip, int port, bool log);
    // These two do nothing unless the socket is connected. Close is confirmed through fnClosed.
    void Send(Frame data);
    void Close();
    // For an owner that wants to hear no more: clears the callbacks and ends the connection, or the attempt at it.
    void abandon();

    SOCKETSTATE state() const { return SOCKETSTATE_; }

    // Set before Connect.
    std::function<void(bool connected)> fnConnected;
    // The frame lasts until the call returns. An exception ends the connection.
    std::function<void(FrameView frame)> fnReceived;
    std::function<void()> fnClosed;
    // Gets the lines for the web log when Connect was asked for them.
    std::function<void(std::string line)> fnLog;

private:
    using Addresses = std::vector<asio::ip::tcp::endpoint>;

    void resolve(const std::string& ip, int port);
    void connectTo(const Addresses& addresses);
    void ConnectCallback(std::error_code error);
    void Receive();
    void ReceiveCallback(std::error_code error, size_t count);
    void deliverFrames();
    void writeWaiting();
    void SendCallback(std::error_code error);
    void finish();

    NetworkThread& thread_;
    std::atomic<SOCKETSTATE> SOCKETSTATE_ = SOCKETSTATE::SOCKET_NONE;

    // Touched on the network thread only.
    asio::ip::tcp::resolver resolver_;
    asio::ip::tcp::socket m_Socket;
    wire::FrameCutter m_SocketStatus;
    Frame writing_;
    Frame waiting_;
    bool abandoned_ = false;
};

}  // namespace zelk
