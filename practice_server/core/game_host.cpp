/*
 * Takes each connection from accept through authentication and version check to Server::dispatch,
 * and sends all outgoing frames through the test controls. Everything runs on one io_context,
 * driven by poll. Connections and sessions are owned here in separate lists: a lobby connection
 * creates its session and ends it on closing, while a game connection joins a session that is
 * waiting for it. Errors thrown during authentication travel back to the Connection, which hangs
 * up.
 */
#include "practice_server/core/game_host.h"

#include <asio/post.hpp>

#include "engine/core/log.h"
#include "net/wire/connection_records.h"
#include "net/wire/define_val.h"
#include "practice_server/core/connection.h"
#include "practice_server/core/server.h"

namespace zelk::practice {
namespace {

using asio::ip::tcp;

Frame versionRequest() {
    PacketBase2_S request{.PacketEnum_ = kVersionRequest};
    request.MainNum_ = Channel::Version;
    request.SubNum_ = kVersionRequest;
    return PacketUtil::Serialize(request);
}

// Records are told apart here by their exact size, which is checked before the bytes are read as
// that record.
template <class Record>
bool hasSizeOf(FrameView frame) {
    return frame.size() == wire::sizeOf<Record>();
}

}  // namespace

// The work guard keeps the context from stopping when it runs out of work, after which later polls
// would return at once.
GameHost::GameHost(Server& server)
    : server_(server),
      keepRunning_(context_.get_executor()),
      address_(asio::ip::address_v4::loopback(), server.options().gamePort),
      acceptor_(context_) {
    bindPort();
    setListening(true);
}

GameHost::~GameHost() = default;

void GameHost::bindPort() {
    acceptor_ = tcp::acceptor(context_, address_.protocol());
    acceptor_.set_option(tcp::acceptor::reuse_address(true));
    acceptor_.bind(address_);
    // If port 0 was asked for, this stores the port the system chose, so that binding again after
    // a refusal takes the same one.
    address_ = acceptor_.local_endpoint();
}

// A port that is bound but not listened on refuses connections, and stays ours.
void GameHost::setListening(bool listening) {
    if (std::exchange(listening_, listening) == listening) return;
    if (listening) {
        acceptor_.listen();
        accept();
    } else {
        acceptor_.close();
        bindPort();
    }
}

void GameHost::poll(std::chrono::milliseconds patience) {
    // Blocks until one handler has run or the time is up; the call below then runs whatever else
    // is ready without waiting.
    if (patience.count() > 0) context_.run_one_for(patience);
    context_.poll();
}

void GameHost::wake() {
    // The empty handler counts as the one that the sleep waits for. Posted before the sleep
    // begins, it still ends it.
    asio::post(context_, [] {});
}

void GameHost::accept() {
    acceptor_.async_accept([this](std::error_code error, tcp::socket socket) {
        // The abort must be tested apart from listening_: if listening is turned off and on again
        // before a poll, the flag is true once more, and the cancelled accept would start a second
        // chain beside the new one.
        if (error == asio::error::operation_aborted || !listening_) return;
        if (!error) adopt(std::move(socket));
        accept();
    });
}

void GameHost::adopt(tcp::socket socket) {
    Connection& connection = *connections_.emplace_back(std::make_shared<Connection>(std::move(socket)));
    // The callbacks are stored in the connection itself, so they hold a plain reference; a shared
    // pointer would make it keep itself alive.
    connection.start([this, &connection](FrameView frame) { onFrame(connection, frame); },
                     [this, &connection] { onClosed(connection); });
}

void GameHost::onFrame(Connection& connection, FrameView frame) {
    if (server_.options().keepRequests) server_.controls().frames_.emplace_back(frame.begin(), frame.end());
    if (!connection.session) {
        authenticate(connection, frame);
        return;
    }
    const auto id = wire::messageIdOf(frame);
    if (!id) return;

    Session& session = *connection.session;
    // The flag belongs to the session, so a game connection need not repeat the check. Before it
    // is set, frames other than the version check are dropped without an answer.
    if (session.versionChecked_) {
        server_.dispatch(session, *id, frame);
    } else if (id->domain == Domain::Login && hasSizeOf<CS_REQ_VERSION_CHECK>(frame)) {
        checkVersion(session, frame);
    }
}

void GameHost::authenticate(Connection& connection, FrameView frame) {
    if (!hasSizeOf<NET_AuthenticationPacket>(frame)) throw wire::Error("a connection that did not authenticate");
    const uint32_t gameId = PacketUtil::Deserialize<NET_AuthenticationPacket>(frame).wParam;
    // An id of 0 asks for a new session. It must be handled before the search below, because
    // sessions that await no game connection also hold 0 there.
    if (gameId == 0) {
        connection.session = *sessions_.emplace_back(std::make_unique<Session>(*this, connection));
        transmit(connection, versionRequest());
        return;
    }
    const auto owner =
        std::ranges::find_if(sessions_, [gameId](const auto& session) { return session->awaitedGameId_ == gameId; });
    if (owner == sessions_.end()) throw wire::Error("a game connection that nobody was told to open");
    connection.session = **owner;
    // This clears the awaited id, so each id admits one connection.
    connection.session->attachGame(connection);
}

void GameHost::checkVersion(Session& session, FrameView frame) {
    const auto request = PacketUtil::Deserialize<CS_REQ_VERSION_CHECK>(frame);
    // A wrong version is answered but not hung up on, and the client may try again.
    session.versionChecked_ = request.Version_ == DEFINE_VAL::VERSION_STRING;
    session.send(SC_RST_VERSION_CHECK{.Result_ = session.versionChecked_ ? VersionResult::Accepted
                                                                         : VersionResult::UpdateRequired});
}

void GameHost::onClosed(Connection& connection) {
    const Ref<Session> session = connection.session;
    // Losing the game connection alone leaves the session running. The session ends before its
    // lobby connection leaves the list, as closing it still uses that connection.
    if (session && session->lobby_.get() == &connection) end(*session);
    std::erase_if(connections_, [&](const auto& other) { return other.get() == &connection; });
}

void GameHost::end(Session& session) {
    // Closing comes first, so what listeners send from here on is dropped, while the session
    // itself can still be read. After the last line the caller's reference is dead.
    session.close();
    session.ended.emit();
    server_.sessionEnded.emit(session);
    std::erase_if(sessions_, [&](const auto& other) { return other.get() == &session; });
}

void GameHost::transmit(Connection& connection, Frame frame) {
    const Controls& controls = server_.controls();
    // A filter set for this message runs first, and tamper then sees its result. Frames without a
    // message id can reach only tamperOrders.
    if (const auto id = wire::messageIdOf(frame)) {
        if (const auto filter = controls.filters_.find(id->key()); filter != controls.filters_.end())
            filter->second(frame);
        if (controls.tamper && !frame.empty()) controls.tamper(*id, frame);
    } else if (controls.tamperOrders && frame.size() > wire::kChannelOffset &&
               Channel{frame[wire::kChannelOffset]} == Channel::Control) {
        controls.tamperOrders(frame);
    }
    // An emptied frame is how withhold, or any other edit, loses a message.
    if (frame.empty()) return;
    // Stamped after the edits, so they cannot change this byte.
    if (frame.size() > wire::kNumOffset) frame[wire::kNumOffset] = wire::kServerNum;

    Timers& timers = server_.timers();
    // Even with the delay back at 0, a frame waits behind earlier ones. Sent at 10 with a delay of
    // 2, the first is due at 12; one sent at 11 without delay is then also due at 12.
    if (controls.delay <= 0 && connection.delayedUntil <= timers.now()) {
        connection.send(frame, controls.splitInto);
        return;
    }
    connection.delayedUntil = std::max(connection.delayedUntil, timers.now() + controls.delay);
    timers.at(connection, connection.delayedUntil,
              [&connection, frame = std::move(frame), piece = controls.splitInto] { connection.send(frame, piece); });
}

void GameHost::closeAll() {
    // The list does not change during this loop: a connection is removed only when its read
    // handler runs in a later step.
    for (const auto& connection : connections_) connection->close();
}

std::vector<Ref<Session>> GameHost::sessions() const {
    // A copy, so a caller can end sessions while going through it, as the server's destructor
    // does.
    std::vector<Ref<Session>> all;
    for (const auto& session : sessions_) all.emplace_back(*session);
    return all;
}

Traffic GameHost::traffic() const {
    Traffic all;
    for (const auto& connection : connections_) all.push_back(connection->traffic());
    // The list is in order of arrival; sorting gives Server::isSettledWith a fixed order to
    // compare.
    std::ranges::sort(all);
    return all;
}

}  // namespace zelk::practice
