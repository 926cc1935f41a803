#pragma once

#include <functional>

#include "engine/core/signal.h"
#include "net/wire/codec.h"
#include "practice_server/core/type_map.h"

namespace zelk::practice {

struct Account;
class Connection;
class GameHost;

// One connected client: its login and lobby connection, and its game connection when it has one. Keep it as a
// Ref<Session>; it ends with its first connection.
class Session : public engine::Object {
public:
    Session(GameHost& host, Connection& lobby);
    ~Session() override;

    // A table's messages take the game connection when there is one.
    template <wire::Message Record>
    void send(const Record& record) {
        sendFrame(PacketUtil::Serialize(record));
    }

    template <wire::Packet Record>
    void send(const Record& record, MessageId id) {
        sendFrame(PacketUtil::Serialize(record, id));
    }

    void sendFrame(Frame frame);

    // Until this is called, only requests of the login domain reach their handlers.
    void logIn(Account& account) { account_ = &account; }
    bool loggedIn() const { return account_ != nullptr; }
    // Throws before the login.
    Account& account() const;

    // Orders the client to open its game connection, and calls back when that has authenticated.
    void openGameConnection(std::function<void()> whenOpen = {});
    // After what has been sent on it.
    void closeGameConnection();
    bool hasGameConnection() const { return static_cast<bool>(game_); }

    // Hangs up, after what has been sent.
    void close();

    // The player reads Korean: as his device told the web server before the login, and as the lobby tells again.
    bool readsKorean = false;

    // What a domain keeps for as long as this session lasts; made on first use.
    template <class T>
    T& state() {
        return states_.get<T>();
    }

    // Raised while the session can still be read, but no longer be heard.
    Signal<> ended;

private:
    friend class GameHost;

    void attachGame(Connection& game);

    GameHost& host_;
    Ref<Connection> lobby_;
    Ref<Connection> game_;
    // The game id that the client was told to come back with; 0 when none is awaited.
    uint32_t awaitedGameId_ = 0;
    std::function<void()> whenGameOpen_;
    bool versionChecked_ = false;
    Account* account_ = nullptr;
    TypeMap states_;
};

}  // namespace zelk::practice
