/*
 * Runs the client's socket layer against a plain local peer and checks how bytes become commands,
 * which connection a request takes and what ends a connection. Bytes are received and cut on a
 * network thread, while commands wait in a queue until pump runs them on the test's thread. Tests
 * therefore wait for the bytes to be counted, pump, and then read what Listener heard.
 */
#include "net/async_socket.h"

#include <gmock/gmock.h>

#include "net/command.h"
#include "net/raw_peer.h"
#include "net/send_functions.h"
#include "net/wire/connection_records.h"

namespace zelk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct SC_WORD : Reply<Domain::Lobby, 200> {
    uint8_t Seat_{};
    Text<8> Word_{};

    // A record that fails this check never reaches its handler, so a word for seat 5 is not heard.
    bool valid() const { return Seat_ < 5; }
};
// The 29 bytes are a header of 10, one for the seat, two for the character count and 16 for eight
// two-byte characters.
ZELK_RECORD(SC_WORD, 29, Seat_, Word_);

using CS_TO_LOBBY = Request<Domain::Lobby, 1>;
using CS_TO_TABLE = Request<Domain::Holdem, 2>;

struct Listener : BaseSingleton<Listener> {
    void Receive_Word(const SC_WORD& record) {
        heard.push_back(record.Word_);
        // Disconnecting from inside a handler tests that the receive queue copes with losing its
        // connection while it is running.
        if (record.Word_ == "hang up") AsyncSocket::Instance().DisConnect();
    }

    std::vector<std::string> heard;
};

Frame word(const char* text, uint8_t seat = 0) {
    return fromServer(SC_WORD{.Seat_ = seat, .Word_ = text});
}

// Cuts the frame and rewrites its length byte to match, so the following frame is still found
// where it starts.
Frame shortened(Frame frame, uint8_t size) {
    frame.resize(size);
    frame[0] = size;
    return frame;
}

Frame gameOrder(uint16_t port, uint32_t gameId) {
    // The loopback address, with its network-order bytes read as a little-endian number.
    CS_SERVER_CONNECTION_DATA order{.Address_ = 0x0100007F, .Port_ = port, .Data_ = gameId};
    order.SubNum_ = 1;
    return fromServer(order);
}

class Connections : public testing::Test {
protected:
    Connections() { sockets.setRoutes(routesOf<Command<SC_WORD, &Listener::Receive_Word>>()); }
    // This runs before the members are destroyed, so the sockets close while the peer is still
    // there, and the next test gets a new socket layer and an empty listener.
    ~Connections() override { destroySingletons(); }

    void pump() {
        sockets.runSelfQueue();
        sockets.flushSendQueues();
        sockets.runReceiveQueue();
    }

    bool pumpUntil(const std::function<bool()>& condition) {
        return eventually([&] {
            pump();
            return condition();
        });
    }

    // Adds up one traffic direction over the connections listed now; one that has ended no longer
    // counts.
    uint64_t total(uint64_t ConnectionTraffic::* direction) const {
        uint64_t bytes = 0;
        for (const ConnectionTraffic& traffic : sockets.traffic()) bytes += traffic.*direction;
        return bytes;
    }

    // Returns when the network thread has dealt with the bytes; their commands have not run yet.
    void deliver(RawConnection& connection, FrameView bytes) {
        const uint64_t expected = total(&ConnectionTraffic::toClient) + bytes.size();
        connection.write(bytes);
        ASSERT_TRUE(eventually([&] { return total(&ConnectionTraffic::toClient) == expected; }));
    }

    // Waits until the connection is listed with its port and pumps once more. The authentication
    // packet must be the first 27 bytes the peer reads.
    RawConnection connect() {
        sockets.Connect("127.0.0.1", peer.port());
        RawConnection lobby = peer.accept();
        EXPECT_TRUE(
            pumpUntil([this] { return sockets.traffic().size() == 1 && sockets.traffic()[0].clientPort != 0; }));
        pump();
        EXPECT_EQ(lobby.read(27), PacketUtil::Serialize(NET_AuthenticationPacket{}));
        return lobby;
    }

    // The order is followed without a pump, so the network thread opens the game connection by
    // itself. The new connection introduces itself with the game's number.
    RawConnection openGame(RawConnection& lobby, uint32_t gameId) {
        lobby.write(gameOrder(peer.port(), gameId));
        RawConnection game = peer.accept();
        EXPECT_EQ(game.read<NET_AuthenticationPacket>().wParam, gameId);
        return game;
    }

    void expectRequestOn(RawConnection& connection) {
        SendFunctions::SendPacket(CS_TO_TABLE{});
        pump();
        EXPECT_EQ(connection.read(12), PacketUtil::Serialize(CS_TO_TABLE{}));
    }

    RawPeer peer;
    AsyncSocket& sockets = AsyncSocket::Instance();
    std::vector<std::string>& heard = Listener::Instance().heard;
};

TEST_F(Connections, WholeJoinedAndByteByByteGiveTheSameCommands) {
    RawConnection lobby = connect();
    // Four of the eight frames are heard. The bad seat, the number without a route, the heartbeat
    // and the nine-byte frame are dropped, yet the connection goes on.
    const std::vector<Frame> frames{word("하나"),
                                    word("bad seat", 5),
                                    fromServer(Reply<Domain::Lobby, 201>{}),
                                    fromServer(PacketBase2{.MainNum_ = Channel::Heartbeat}),
                                    word("longword"),
                                    shortened(word("abcd"), 17),
                                    shortened(word("no head"), 9),
                                    word("last")};
    // Cut to 17 bytes, the third word keeps four text bytes, which is two characters. Its count
    // still says 4, so the missing two are read as zeros.
    const std::vector<std::string> expected{"하나", "longword", std::string("ab\0\0", 4), "last"};

    for (const Frame& frame : frames) deliver(lobby, frame);
    pump();
    EXPECT_EQ(std::exchange(heard, {}), expected);

    deliver(lobby, joined(frames));
    pump();
    EXPECT_EQ(std::exchange(heard, {}), expected);

    // Each byte is waited for before the next is written, so every frame has to be put together
    // from single-byte reads.
    for (const uint8_t byte : joined(frames)) deliver(lobby, Frame{byte});
    pump();
    EXPECT_EQ(heard, expected);
}

TEST_F(Connections, VersionRequestIsAnsweredWithoutARequestNumber) {
    RawConnection lobby = connect();

    deliver(lobby, Frame{10, 0, 0, 0, 0, 0, 3, 1, 1, 1});
    pump();

    const Frame answer = lobby.read(267);
    // The first two bytes, 0x0B and 1, give the length 267 with the low byte first. The 18 at
    // offset 9 counts the characters of the version text, which follows in two bytes each.
    EXPECT_EQ(Frame(answer.begin(), answer.begin() + 13), (Frame{0x0B, 1, 0, 0, 0, 0, 0, 2, 1, 18, 0, '2', 0}));
    EXPECT_EQ(PacketUtil::Deserialize<CS_REQ_VERSION_CHECK>(answer).Version_, "2021.01.13_0000001");
}

TEST_F(Connections, TableRequestsTakeTheGameConnectionWhileThereIsOne) {
    // Sent before there is a connection, this request must be dropped and not kept for later;
    // otherwise it would show up in the reads that follow.
    SendFunctions::SendPacket(CS_TO_LOBBY{});
    RawConnection lobby = connect();
    expectRequestOn(lobby);

    RawConnection first = openGame(lobby, 41);
    expectRequestOn(first);
    SendFunctions::SendPacket(CS_TO_LOBBY{});
    pump();
    EXPECT_EQ(lobby.read(12), PacketUtil::Serialize(CS_TO_LOBBY{}));

    // A second order replaces the game connection instead of adding another, so the first one is
    // closed.
    RawConnection second = openGame(lobby, 42);
    EXPECT_TRUE(first.endsHere());
    expectRequestOn(second);

    // This message on the lobby connection ends the game connection, and table requests go back to
    // the lobby.
    lobby.write(fromServer(PacketBase2{.SubNum_ = 3}));
    EXPECT_TRUE(second.endsHere());
    expectRequestOn(lobby);
}

TEST_F(Connections, UnreachableGameServerLeavesTheFirstConnectionInCharge) {
    RawConnection lobby = connect();
    const RawPeer deaf(false);

    deliver(lobby, gameOrder(deaf.port(), 7));
    ASSERT_TRUE(eventually([this] { return sockets.traffic().size() == 1; }));

    expectRequestOn(lobby);
}

Frame headless() {
    Frame frame = word("x");
    // A length of 6 is less than a header, so the start of the next frame cannot be trusted. A
    // length of 9, as used above, only costs that one frame.
    frame[0] = 6;
    return frame;
}

TEST_F(Connections, FrameTooShortForItsHeaderEndsBothConnectionsButNotWhatCameBefore) {
    RawConnection lobby = connect();
    RawConnection game = openGame(lobby, 1);

    lobby.write(joined({word("before"), headless(), word("after")}));

    EXPECT_TRUE(lobby.endsHere());
    EXPECT_TRUE(game.endsHere());
    // The word before the broken frame was already queued, so it is still heard after both
    // connections have ended.
    pump();
    EXPECT_THAT(heard, ElementsAre("before"));
    EXPECT_EQ(sockets.SOCKETSTATE_(), SOCKETSTATE::SOCKET_NONE);
}

// The table then goes on over the lobby's connection.
TEST_F(Connections, FrameThatCannotBeCutOnTheGameConnectionEndsOnlyThatOne) {
    RawConnection lobby = connect();
    RawConnection game = openGame(lobby, 1);

    game.write(joined({word("before"), headless(), word("after")}));

    EXPECT_TRUE(game.endsHere());
    // The game connection must be off the list before deliver takes its starting sum. If it went
    // later, its bytes would leave the total and the expected number would never be reached.
    ASSERT_TRUE(eventually([this] { return sockets.traffic().size() == 1; }));
    deliver(lobby, word("lobby"));
    pump();
    EXPECT_THAT(heard, ElementsAre("before", "lobby"));
    EXPECT_EQ(sockets.SOCKETSTATE_(), SOCKETSTATE::SOCKET_CONNECTED);
    expectRequestOn(lobby);
}

// One name too long from the server costs neither connection: the block is read as far as it goes.
TEST_F(Connections, TextCountedBeyondItsBlockIsReadAndBothConnectionsStay) {
    RawConnection lobby = connect();
    RawConnection game = openGame(lobby, 1);
    constexpr size_t kCountOffset = 11;
    Frame overlong = word("x");
    // A count of 9 exceeds the eight places, so the text ends at its first zero and gives "x". The
    // word with a count of 0xFFFF has no zero and gives all eight characters.
    overlong[kCountOffset] = 9;
    Frame full = word("12345678");
    full[kCountOffset] = 0xFF;
    full[kCountOffset + 1] = 0xFF;

    deliver(game, joined({word("before"), overlong, full, word("after")}));
    deliver(lobby, word("lobby"));
    pump();

    EXPECT_THAT(heard, ElementsAre("before", "x", "12345678", "after", "lobby"));
    expectRequestOn(game);
    EXPECT_EQ(sockets.traffic().size(), 2U);
}

TEST_F(Connections, CommandMayDisconnectAndTheRestIsDropped) {
    RawConnection lobby = connect();

    // Both words are already received when the first one disconnects, so the second must be thrown
    // out of the queue.
    deliver(lobby, joined({word("hang up"), word("too late")}));
    pump();

    EXPECT_THAT(heard, ElementsAre("hang up"));
    EXPECT_TRUE(lobby.endsHere());
}

TEST_F(Connections, OldConnectionNeverTouchesTheNewOne) {
    const Frame flood = joined(std::vector(200, word("old")));
    // The old bytes may be unread, half cut or queued when the connection is dropped. Thirty
    // rounds give the two threads many chances to meet at different points.
    for (int round = 0; round < 30; ++round) {
        RawConnection old = connect();
        old.write(flood);
        old.close();
        sockets.DisConnect();

        RawConnection fresh = connect();
        expectRequestOn(fresh);
        ASSERT_THAT(heard, IsEmpty());
        sockets.DisConnect();
    }
}

TEST(Routes, TwoRoutesForOneMessageAreRefused) {
    using Word = Command<SC_WORD, &Listener::Receive_Word>;
    // The table of routes is checked when it is built, so a doubled message number fails at once
    // instead of one handler hiding the other.
    EXPECT_THROW(Dispatcher(routesOf<Word, Word>()), std::logic_error);
}

}  // namespace
}  // namespace zelk::test
