#pragma once

#include <map>
#include <memory>

#include "games/common/protocol/table_chat_records.h"
#include "practice_server/tables/table.h"

namespace zelk::practice {

// Where a session's player sits: `session.state<Seating>()`. A table for one player lives only here.
struct Seating {
    std::shared_ptr<Table> table;
    int seat = 0;
};

// What Tables does for any game.
class TablesBase : public TableService, public engine::Object {
public:
    // Lets the lobby send that game's players here.
    void serve(GAME_TYPE game) { server_.domain<Lobby>().serve(game, *this); }

protected:
    explicit TablesBase(Server& server);

    virtual std::shared_ptr<Table> make(const Entry& entry) = 0;
    std::shared_ptr<Table> tableFor(const Entry& entry);
    static void unseat(Session& session);
    // Sends the client back to the lobby.
    static void tellNotSeated(Session& session);

    Server& server_;

private:
    EnterResult seat(Session& session, const Entry& entry) override;

    std::map<std::pair<GAME_TYPE, int>, std::shared_ptr<Table>> listed_;
    // By game and room: the unlisted table that the next player of that room shares.
    std::map<std::pair<GAME_TYPE, int>, std::weak_ptr<Table>> open_;
};

// All tables of one kind, and the way from a request to its sender's table: `server.domain<Tables<BaccaratTable>>()`.
template <class GameTable>
class Tables final : public TablesBase {
public:
    explicit Tables(Server& server) : TablesBase(server) {}

    // Null unless the session sits at a table of this kind.
    static GameTable* of(Session& session) { return dynamic_cast<GameTable*>(session.state<Seating>().table.get()); }

    // Null for a table that the lobby does not list.
    GameTable* listed(GAME_TYPE game, int index) {
        const LobbyTable* row = server_.domain<Lobby>().findTable(game, index);
        return row ? static_cast<GameTable*>(tableFor({game, *row}).get()) : nullptr;
    }

    // The handler, usually a method of the table, takes (table, seat, request) or (table, seat).
    template <class Record, class Handler>
    void on(Handler handler) {
        server_.on<Record>([handler](Session& session, const Record& request) {
            GameTable* table = of(session);
            if (!table) return tellNotSeated(session);
            // A copy, which keeps the table alive while its last player leaves.
            const Seating seating = session.state<Seating>();
            if constexpr (std::is_invocable_v<Handler, GameTable&, int, const Record&>) {
                std::invoke(handler, *table, seating.seat, request);
            } else {
                std::invoke(handler, *table, seating.seat);
            }
        });
    }

    // For a game that lets a player go at any time.
    template <class Request, class Reply>
    void onLeave() {
        server_.on<Request>([](Session& session) {
            if (!of(session)) return tellNotSeated(session);
            dismiss<Reply>(session);
        });
    }

    // For a game that keeps a player during a hand: a refusal says so in the reply's result, and the player stays.
    template <class Request, class Reply, class MayLeave>
    void onLeave(MayLeave mayLeave) {
        server_.on<Request>([mayLeave](Session& session) {
            GameTable* table = of(session);
            if (!table) return tellNotSeated(session);
            if (std::invoke(mayLeave, *table, session.state<Seating>().seat)) return dismiss<Reply>(session);
            LeaveTableReply refusal = table->farewell(session.account());
            refusal.Result_ = 1;
            session.send(refusal, Reply::kId);
        });
    }

    // Frees the seat, and ends the game connection with the leave reply.
    template <class Reply>
    static void dismiss(Session& session) {
        const std::shared_ptr<Table> table = session.state<Seating>().table;
        unseat(session);
        session.send(table->farewell(session.account()), Reply::kId);
        session.closeGameConnection();
    }

    template <class Request, class Notice>
    void relayChat() {
        on<Request>([](GameTable& table, int seat, const CS_CHAT& chat) {
            Notice notice;
            notice.SeatIndex_ = static_cast<uint8_t>(seat);
            notice.Message_ = chat.Message_;
            table.broadcast(notice);
            table.letRobotAnswer(seat, Notice::kId);
        });
    }

    template <class Request, class Notice>
    void relayEmoticons() {
        on<Request>([](GameTable& table, int seat, const CS_EMOTICON& emoticon) {
            Notice notice;
            notice.SeatIndex_ = static_cast<uint8_t>(seat);
            notice.Type_ = emoticon.Type_;
            notice.Index_ = emoticon.Index_;
            table.broadcast(notice);
        });
    }

private:
    std::shared_ptr<Table> make(const Entry& entry) override { return std::make_shared<GameTable>(server_, entry); }
};

}  // namespace zelk::practice
