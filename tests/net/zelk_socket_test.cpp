/*
 * Drives a ZelkSocket on a real network thread against a RawPeer on the same machine. The socket's
 * callbacks write events and frames from that thread, so a test first waits in awaitEnd until the
 * thread's traffic is empty and only then compares them. The cases cover how a byte stream is cut
 * into frames, how connections fail or end, and how large writes are sent.
 */
#include "net/zelk_socket.h"

#include <gmock/gmock.h>

#include <numeric>

#include "net/network_thread.h"
#include "net/raw_peer.h"

namespace zelk::test {
namespace {

using enum SOCKETSTATE;
using testing::ElementsAre;
using testing::IsEmpty;

// Builds a frame whose bytes count up from 0 and wrap after 255, so lost or shifted bytes show.
// The length goes in front, low byte first: 32767 becomes FF 7F. The size must be greater than
// kNumOffset, or the last write falls outside the frame.
Frame frameOf(size_t size, uint8_t num = wire::kServerNum) {
    Frame frame(size);
    std::iota(frame.begin(), frame.end(), uint8_t{0});
    frame[0] = static_cast<uint8_t>(size);
    frame[1] = static_cast<uint8_t>(size >> 8U);
    frame[wire::kNumOffset] = num;
    return frame;
}

// The callbacks' records are read only once the socket has left the ledger, when the network thread is done with them.
class Socket : public testing::Test {
protected:
    void connect(const std::string& host, int port) {
        socket = std::make_shared<ZelkSocket>(thread);
        // The callbacks are set before Connect, since the network thread may use them as soon as
        // it starts.
        socket->fnConnected = [this](bool connected) { events.emplace_back(connected ? "connected" : "failed"); };
        socket->fnClosed = [this] { events.emplace_back("closed"); };
        socket->fnReceived = [this](FrameView frame) { frames.emplace_back(frame.begin(), frame.end()); };
        socket->Connect(host, port, false);
    }

    RawConnection connectToPeer() {
        connect("127.0.0.1", peer.port());
        RawConnection connection = peer.accept();
        // The peer may accept before the socket has noticed its own success. An attempt that has
        // already ended also stops the wait.
        EXPECT_TRUE(eventually([this] { return socket->state() == SOCKET_CONNECTED || thread.traffic().empty(); }));
        return connection;
    }

    void awaitEnd() {
        ASSERT_TRUE(eventually([this] { return thread.traffic().empty(); }));
    }

    // Members are destroyed in reverse order, so the vectors the callbacks write to outlive the
    // thread object.
    std::vector<std::string> events;
    std::vector<Frame> frames;
    RawPeer peer;
    NetworkThread thread;
    std::shared_ptr<ZelkSocket> socket;
};

TEST_F(Socket, DeliversInOrderSkipsForeignFramesAndReportsThePeersCloseOnce) {
    RawConnection server = connectToPeer();
    // A second Connect on a connected socket must change nothing: "connected" is expected just
    // once.
    socket->Connect("127.0.0.1", peer.port(), false);

    // One write joins all four frames, so the socket has to find the borders itself. The second
    // carries the number 0 instead of the server's and is dropped without ending the connection.
    server.write(joined({frameOf(7), frameOf(40, 0), frameOf(32767), frameOf(9)}));
    server.close();
    awaitEnd();

    EXPECT_TRUE(frames == (std::vector{frameOf(7), frameOf(32767), frameOf(9)}));
    EXPECT_THAT(events, ElementsAre("connected", "closed"));
    EXPECT_EQ(socket->state(), SOCKET_DISCONNECTED);
}

TEST_F(Socket, LengthBelowAHeaderEndsTheConnection) {
    // A header takes 7 bytes, so 6 is one too few. FF FF counts as below it too, being -1 in a
    // signed 16-bit number, while 32767 is still accepted above. The good frame after the bad
    // length must not be delivered.
    for (const Frame& length : {Frame{0, 0}, Frame{6, 0}, Frame{0xFF, 0xFF}}) {
        events.clear();
        frames.clear();
        RawConnection server = connectToPeer();

        server.write(joined({frameOf(8), length, frameOf(9)}));
        awaitEnd();

        EXPECT_THAT(frames, ElementsAre(frameOf(8)));
        EXPECT_THAT(events, ElementsAre("connected", "closed"));
        EXPECT_TRUE(server.endsHere());
    }
}

TEST_F(Socket, EveryFailureToConnectIsReported) {
    const RawPeer deaf(false);
    // The last port, cut to 16 bits, would be that of the listening peer, so a wrapped number
    // would connect instead of failing.
    const std::pair<std::string, int> targets[] = {
        {"127.0.0.1", deaf.port()}, {"no such..host", 7000}, {"", 7000}, {"127.0.0.1", peer.port() + 65536}};
    for (const auto& [host, port] : targets) {
        events.clear();
        connect(host, port);
        // Sending on a connection that does not come about must neither add an event nor keep the
        // socket's traffic from ending.
        socket->Send(frameOf(9));
        awaitEnd();

        EXPECT_THAT(events, ElementsAre("failed")) << host;
        EXPECT_EQ(socket->state(), SOCKET_DISCONNECTED);
    }
}

TEST_F(Socket, WritesLargerThanTheSystemsBufferArriveWholeAndInOrder) {
    RawConnection server = connectToPeer();
    // 6 MiB, 3 bytes and 1 MiB, each filled with its own value, so mixed or reordered parts show.
    // The peer starts to read only after all three are sent, so the socket has to carry on with
    // what the system did not take at first.
    const std::vector<Frame> sent{Frame(6 << 20, 1), Frame(3, 2), Frame(1 << 20, 3)};

    for (const Frame& bytes : sent) socket->Send(bytes);

    const Frame expected = joined(sent);
    EXPECT_TRUE(server.read(expected.size()) == expected);
}

TEST_F(Socket, CloseIsConfirmedButAbandonIsSilent) {
    RawConnection closed = connectToPeer();
    socket->Close();
    awaitEnd();
    EXPECT_TRUE(closed.endsHere());

    RawConnection abandoned = connectToPeer();
    socket->abandon();
    awaitEnd();
    EXPECT_TRUE(abandoned.endsHere());

    // The second connection adds only "connected". The peer sees the end of the stream both times,
    // so the difference lies just in what the owner is told.
    EXPECT_THAT(events, ElementsAre("connected", "closed", "connected"));
}

}  // namespace
}  // namespace zelk::test
