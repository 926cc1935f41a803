#pragma once

#include <map>
#include <optional>
#include <vector>

#include "lobby/protocol/enter_table.h"
#include "practice_server/core/server.h"
#include "practice_server/lobby/rooms.h"

namespace zelk::practice {

// Where a player wants to sit. The lobby has found the room, the table, a free seat and the money.
struct Entry {
    GAME_TYPE game{};
    // For a game alone, and for Go-Stop, it has index 0 and is made from the request's options.
    LobbyTable table;

    bool listed() const { return table.index != 0; }
};

// What runs the tables of one game.
class TableService {
public:
    virtual ~TableService() = default;

    // The game connection is open, and the lobby sends the reply. Comes again from a seated player who changes tables.
    virtual EnterResult seat(Session& session, const Entry& entry) = 0;
};

// Lists every game's rooms and tables, and lets players in: `server.domain<Lobby>()`.
class Lobby {
public:
    explicit Lobby(Server& server);

    // The service must last as long as the server. A game without one is still listed, and its client is let in.
    void serve(GAME_TYPE game, TableService& service) { services_[game] = &service; }
    TableService& serviceOf(GAME_TYPE game) const { return *services_.at(game); }

    // A service may change or add tables before they are first listed.
    std::vector<LobbyTable>& tables(GAME_TYPE game);
    // Null for a table that is not listed.
    LobbyTable* findTable(GAME_TYPE game, int index);
    // Robots included. Tells everyone who is looking at that game's list.
    void setPlayers(GAME_TYPE game, int index, int players);
    void setGoStopPlayers(uint8_t roomType, int players);

    // Another domain refuses an entry by setting the reply's result: a loss limit, maintenance.
    Signal<Session&, SC_RST_ENTER_TABLE&> checkingEntry;

private:
    template <class Request, class Rooms, class End>
    void serveRooms(GAME_TYPE game);
    template <class Request, class Tables, class End>
    void serveTables(GAME_TYPE game);
    void serveGoStop();

    std::optional<Entry> findEntry(const CS_REQ_ENTER_TABLE_NEW& request);
    void enter(Session& session, const CS_REQ_ENTER_TABLE_NEW& request);

    Server& server_;
    std::map<GAME_TYPE, TableService*> services_;
    std::map<GAME_TYPE, std::vector<LobbyTable>> tables_;
    SC_GOSTOP_TABLE_USER_COUNT goStopPlayers_;
};

}  // namespace zelk::practice
