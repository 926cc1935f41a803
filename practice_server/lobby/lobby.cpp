// The lists of rooms and tables.

#include "practice_server/lobby/lobby.h"

#include <algorithm>

#include "foundation/enums/game_type.h"
#include "games/baccarat/protocol/baccarat_lobby_records.h"
#include "games/badugi/protocol/badugi_lobby_records.h"
#include "games/blackjack/protocol/blackjack_lobby_records.h"
#include "games/poker/protocol/poker_lobby_records.h"
#include "lobby/protocol/lobby_records.h"

namespace zelk::practice {
namespace {

// A count update names no game, so it goes only to those who listed that game last.
struct Browsing {
    // Empty until the player asks for a list of tables. An empty optional equals no game, so he is
    // told of no changes before that.
    std::optional<GAME_TYPE> game;
};

template <class Record>
void tellBrowsers(Server& server, GAME_TYPE game, const Record& record) {
    for (const auto& session : server.sessions()) {
        if (session->state<Browsing>().game == game) session->send(record);
    }
}

// The overloads let roomsOf fill any game's list: the type of the record in its array picks the
// one to call. Only the banked games need to know which game it is.
void describe(banked::Room& room, GAME_TYPE game, uint8_t type) {
    room = bankedRoom(game, type);
}

void describe(AnteRoom& room, GAME_TYPE, uint8_t type) {
    room = anteRoom(type);
}

void describe(HD_TABLE_INFO& room, GAME_TYPE, uint8_t type) {
    room = holdemRoom(type);
}

void describe(GOSTOP_TABLE_INFO& room, GAME_TYPE, uint8_t type) {
    room = goStopRoom(type);
}

template <class Rooms>
Rooms roomsOf(GAME_TYPE game) {
    Rooms rooms;
    rooms.Count_ = kRoomCount;
    // Room types count from 1 and the array from 0, so type 1 goes to slot 0. The array needs at
    // least kRoomCount slots.
    for (uint8_t type = 1; type <= kRoomCount; ++type) describe(rooms.TableInfoArray_[type - 1], game, type);
    return rooms;
}

// Fills as much as that game's list tells.
template <class Listed>
void describeTable(Listed& entry, const LobbyTable& table) {
    entry.TableIndex_ = table.index;
    entry.TableType_ = table.roomType;
    entry.UserCount_ = table.players;
    // Chosen at compile time by the fields the record has, and the first match wins. A record with
    // neither OpenType_ nor BetLimit_ carries the number of decks in its SpeedType_.
    if constexpr (requires { entry.OpenType_; }) {
        entry.SpeedType_ = TABLE_SPEED::NORMAL;
        entry.OpenType_ = table.openType;
        entry.Super6_ = table.super6 ? 1 : 0;
    } else if constexpr (requires { entry.BetLimit_; }) {
        entry.SpeedType_ = toInt(TABLE_SPEED::NORMAL);
        entry.BetLimit_ = table.betLimit;
        entry.RewardType_ = table.money;
    } else {
        entry.SpeedType_ = table.decks;
    }
    if constexpr (requires { entry.MaxUserCount_; }) entry.MaxUserCount_ = table.seats;
}

}  // namespace

template <class Request, class Rooms, class End>
void Lobby::serveRooms(GAME_TYPE game) {
    server_.on<Request>([game](Session& session) {
        session.send(roomsOf<Rooms>(game));
        session.send(End{});
    });
}

template <class Request, class Tables, class End>
void Lobby::serveTables(GAME_TYPE game) {
    server_.on<Request>([this, game](Session& session) {
        // Replaces the game listed before, so a player gets the count changes of one game at a
        // time.
        session.state<Browsing>().game = game;
        Tables list;
        // The count serves as the next free slot. at() throws if there are more tables than the
        // record can hold.
        for (const LobbyTable& table : tables(game)) describeTable(list.TableListArray_.at(list.Count_++), table);
        session.send(list);
        session.send(End{});
    });
}

void Lobby::serveGoStop() {
    // Lower rooms start fuller: the first has 2 * kRoomCount players and the last has 2. The array
    // is indexed by the type itself, so slot 0 is not used here.
    for (uint8_t type = 1; type <= kRoomCount; ++type) goStopPlayers_.UserCount_[type] = 2 * (kRoomCount + 1 - type);

    server_.on<CS_GOSTOP_REQ_TABLE_INFO>([](Session& session) {
        auto rooms = roomsOf<SC_GOSTOP_RST_TABLE_INFO>(GAME_TYPE::GOSTOP);
        rooms.GoStop_Exp_ = {1, 1, 2, 2, 3, 3};
        session.send(rooms);
        session.send(SC_GOSTOP_RST_TABLE_INFO_FINISH{});
    });
    server_.on<CS_GOSTOP_REQ_CUR_TABLE_LIST>([this](Session& session) {
        // Go-stop has no list of single tables: the player gets one record with a count for each
        // room type, and setGoStopPlayers later sends him the same record anew.
        session.state<Browsing>().game = GAME_TYPE::GOSTOP;
        session.send(goStopPlayers_);
    });
}

Lobby::Lobby(Server& server) : server_(server) {
    using enum GAME_TYPE;
    serveRooms<CS_BC_REQ_TABLE_INFO, SC_RST_TABLE_INFO, SC_RST_TABLE_INFO_FINISH>(BACCARAT);
    serveRooms<CS_BJ_REQ_TABLE_INFO, SC_BJ_RST_TABLE_INFO, SC_BJ_RST_TABLE_INFO_FINISH>(BLACKJACK);
    serveRooms<CS_PK_REQ_TABLE_INFO, SC_PK_RST_TABLE_INFO, SC_PK_RST_TABLE_INFO_FINISH>(POKER);
    serveRooms<CS_BD_REQ_TABLE_INFO, SC_BD_RST_TABLE_INFO, SC_BD_RST_TABLE_INFO_FINISH>(BADUGI);
    serveRooms<CS_HD_REQ_TABLE_INFO, SC_HD_RST_TABLE_INFO, SC_HD_RST_TABLE_INFO_FINISH>(HOLDEM);
    serveTables<CS_BC_REQ_CUR_TABLE_LIST, SC_RST_CUR_TABLE_LIST, SC_RST_CUR_TABLE_LIST_FINISH>(BACCARAT);
    serveTables<CS_BJ_REQ_CUR_TABLE_LIST, SC_BJ_RST_CUR_TABLE_LIST, SC_BJ_RST_CUR_TABLE_LIST_FINISH>(BLACKJACK);
    serveTables<CS_PK_REQ_CUR_TABLE_LIST, SC_PK_RST_CUR_TABLE_LIST_NEW, SC_PK_RST_CUR_TABLE_LIST_FINISH>(POKER);
    serveTables<CS_BD_REQ_CUR_TABLE_LIST, SC_BD_RST_CUR_TABLE_LIST, SC_BD_RST_CUR_TABLE_LIST_FINISH>(BADUGI);
    serveTables<CS_HD_REQ_CUR_TABLE_LIST, SC_HD_RST_CUR_TABLE_LIST_NEW, SC_HD_RST_CUR_TABLE_LIST_FINISH>(HOLDEM);
    serveGoStop();
    server.on<CS_REQ_ENTER_TABLE_NEW>(this, &Lobby::enter);
}

std::vector<LobbyTable>& Lobby::tables(GAME_TYPE game) {
    // Built at the first use of a game and kept, so later changes of the player counts last.
    // Returning a reference lets findTable hand out entries that can be changed.
    if (!tables_.contains(game)) tables_[game] = openingTables(game);
    return tables_[game];
}

LobbyTable* Lobby::findTable(GAME_TYPE game, int index) {
    auto& list = tables(game);
    const auto found = std::ranges::find(list, index, &LobbyTable::index);
    // Points into the list itself, so it holds only until tables are added to or removed from that
    // list.
    return found == list.end() ? nullptr : &*found;
}

void Lobby::setPlayers(GAME_TYPE game, int index, int players) {
    LobbyTable* table = findTable(game, index);
    // An unknown table is ignored, and an unchanged count sends nothing to the browsing players.
    if (!table || table->players == players) return;
    table->players = static_cast<uint8_t>(players);
    tellBrowsers(server_, game, SC_TABLE_CHANGE_INFO{.TableIndex_ = table->index, .UserCount_ = table->players});
}

void Lobby::setGoStopPlayers(uint8_t roomType, int players) {
    // at() throws for a room type outside the array. Unlike setPlayers, this sends the record even
    // when the count is the same.
    goStopPlayers_.UserCount_.at(roomType) = players;
    tellBrowsers(server_, GAME_TYPE::GOSTOP, goStopPlayers_);
}

void installLobby(Server& server) {
    // The Lobby is not used here; its constructor registers the handlers for rooms, tables and
    // entering.
    server.domain<Lobby>();
    server.on<CS_REQ_FAKETABLE_LIST>([](Session& session) { session.send(SC_FAKETABLE_LIST{}); });
    server.on<CS_REQ_TOKEN_TABLE_INFO>([](Session& session) {
        SC_TOKEN_TABLE_INFO offered;
        // The slots are indexed by the game's value; the games not named here keep the record's
        // default.
        for (const GAME_TYPE game : {GAME_TYPE::POKER, GAME_TYPE::BADUGI, GAME_TYPE::HOLDEM})
            offered.IsUse_[toInt(game)] = 1;
        session.send(offered);
    });
}

}  // namespace zelk::practice
