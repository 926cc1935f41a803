#include "practice_server/core/session.h"

#include "net/wire/connection_records.h"
#include "practice_server/core/connection.h"
#include "practice_server/core/game_host.h"

namespace zelk::practice {
namespace {

constexpr int64_t kLoopbackAddress = 0x0100007F;

// A lobby frame that no message of the lobby has, and so no client acts on. It follows every frame of the second
// miscellaneous domain, as the game server's does: the client's login requests wait for a lobby, miscellaneous,
// family or shop frame before the next goes out, and such a frame would otherwise not come.
using LobbyFiller = Reply<Domain::Lobby, 0>;

PacketBase2 controlHeader(ControlOrder order) {
    return {.MainNum_ = Channel::Control, .SubNum_ = static_cast<uint8_t>(order)};
}

}  // namespace

Session::Session(GameHost& host, Connection& lobby) : host_(host), lobby_(lobby) {}

Session::~Session() {
    expire();
}

void Session::sendFrame(Frame frame) {
    const auto id = wire::messageIdOf(frame);
    const Ref<Connection>& connection = id && isTableDomain(id->domain) && game_ ? game_ : lobby_;
    if (!connection) return;
    host_.transmit(*connection, std::move(frame));
    if (id && id->domain == Domain::Etc2) host_.transmit(*lobby_, PacketUtil::Serialize(LobbyFiller{}));
}

Account& Session::account() const {
    if (!account_) throw std::logic_error("the session has not logged in");
    return *account_;
}

void Session::openGameConnection(std::function<void()> whenOpen) {
    game_.reset();
    awaitedGameId_ = host_.nextGameId();
    whenGameOpen_ = std::move(whenOpen);

    CS_SERVER_CONNECTION_DATA order{.Address_ = kLoopbackAddress, .Port_ = host_.port(), .Data_ = awaitedGameId_};
    static_cast<PacketBase2&>(order) = controlHeader(ControlOrder::OpenGameConnection);
    sendFrame(PacketUtil::Serialize(order));
}

void Session::attachGame(Connection& game) {
    game_ = game;
    awaitedGameId_ = 0;
    if (const auto whenOpen = std::exchange(whenGameOpen_, {})) engine::guarded("game connection", whenOpen);
}

// The order goes down the connection that it closes, where it cannot overtake the table's last words.
void Session::closeGameConnection() {
    if (!game_) return;
    host_.transmit(*game_, PacketUtil::Serialize(controlHeader(ControlOrder::CloseGameConnection)));
    game_.reset();
}

void Session::close() {
    if (game_) game_->close();
    if (lobby_) lobby_->close();
}

}  // namespace zelk::practice
