/*
 * Connects the Baccarat requests to their handlers. Requests about a game go through the table
 * collection, which calls a BaccaratTable method with the seat and the request, while a scoreboard
 * is asked for by table number and answered straight to the session.
 */
#include "foundation/enums/game_type.h"
#include "games/baccarat/protocol/baccarat_lobby_records.h"
#include "practice_server/tables/baccarat/baccarat_table.h"
#include "practice_server/tables/tables.h"

namespace zelk::practice {

void installBaccarat(Server& server) {
    auto& tables = server.domain<Tables<BaccaratTable>>();
    tables.serve(GAME_TYPE::BACCARAT);

    tables.on<CS_BC_READY_GAME>(&Table::sync);
    tables.on<CS_BC_REQ_SYNC>(&Table::sync);
    tables.on<CS_BC_FINISH_ANI>(&Table::animationFinished);
    tables.onLeave<CS_BC_GOTO_LOBBY, SC_RST_LEAVE_TABLE>();
    tables.relayChat<CS_BC_CHAT, SC_BC_RST_CHAT>();
    tables.relayEmoticons<CS_BC_EMOTICON, SC_BC_RST_EMOTICON>();

    tables.on<CS_BETTING>(&BaccaratTable::bet);
    tables.on<CS_DEAL>(&BaccaratTable::deal);
    tables.on<CS_CARD_OPEN>(&BaccaratTable::openCard);
    tables.on<CS_CHANGE_OPEN_TYPE>(&BaccaratTable::changeOpenType);
    tables.on<CS_BC_REQ_SHUFFLE>(&BaccaratTable::shuffle);

    // The asker names a table instead of sitting at it. For a number that finds no listed table
    // the reply still goes out, with the scoreboard left at its default.
    server.on<CS_REQ_SCOREBOARD>([&tables](Session& session, const CS_REQ_SCOREBOARD& request) {
        SC_RST_SCOREBOARD reply{.TableIndex_ = request.TableIndex_};
        if (const BaccaratTable* table = tables.listed(GAME_TYPE::BACCARAT, request.TableIndex_))
            reply.ScoreBoard_ = table->scoreboard();
        session.send(reply);
    });
}

}  // namespace zelk::practice
