/*
 * Connects the Badugi messages of a client to the table it sits at; the rules themselves are in
 * BadugiTable. A client that has loaded the game and one that asks again later both end in sync,
 * so the two cases share one path.
 */
#include "foundation/enums/game_type.h"
#include "games/badugi/protocol/badugi_records.h"
#include "practice_server/tables/badugi/badugi_table.h"
#include "practice_server/tables/tables.h"

namespace zelk::practice {

void installBadugi(Server& server) {
    auto& tables = server.domain<Tables<BadugiTable>>();
    tables.serve(GAME_TYPE::BADUGI);

    tables.on<CS_BD_READY_GAME>(&Table::sync);
    tables.on<CS_BD_REQ_SYNC>(&Table::sync);
    tables.on<CS_BD_FINISH_ANI>(&Table::animationFinished);
    tables.onLeave<CS_BD_GOTO_LOBBY, SC_BD_RST_LEAVE_TABLE>(&BadugiTable::mayLeave);
    tables.relayChat<CS_BD_CHAT, SC_BD_RST_CHAT>();
    tables.relayEmoticons<CS_BD_EMOTICON, SC_BD_RST_EMOTICON>();

    tables.on<CS_BD_CHOOSE_CARD_CHANGE>(&BadugiTable::change);
    tables.on<CS_BD_BET>(&BadugiTable::bet);
    tables.on<CS_BD_RESERVED_OUT>(&BadugiTable::reserveLeaving);
}

}  // namespace zelk::practice
