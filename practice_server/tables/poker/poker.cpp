/*
 * Connects seven-card poker to the server: its set of tables is tied to the poker game type, and
 * each client request to the table method that answers it.
 */
#include "foundation/enums/game_type.h"
#include "games/poker/protocol/poker_records.h"
#include "practice_server/tables/poker/seven_card_table.h"
#include "practice_server/tables/tables.h"

namespace zelk::practice {

void installPoker(Server& server) {
    auto& tables = server.domain<Tables<SevenCardTable>>();
    tables.serve(GAME_TYPE::POKER);

    tables.on<CS_PK_READY_GAME>(&Table::sync);
    tables.on<CS_PK_REQ_SYNC>(&Table::sync);
    tables.on<CS_PK_FINISH_ANI>(&Table::animationFinished);
    tables.onLeave<CS_PK_GOTO_LOBBY, SC_PK_RST_LEAVE_TABLE>(&SevenCardTable::mayLeave);
    tables.relayChat<CS_PK_CHAT, SC_PK_RST_CHAT>();
    tables.relayEmoticons<CS_PK_EMOTICON, SC_PK_RST_EMOTICON>();

    tables.on<CS_PK_CHOOSE_CARD_DRAW>(&SevenCardTable::discard);
    tables.on<CS_PK_CHOOSE_CARD_OPEN>(&SevenCardTable::show);
    tables.on<CS_PK_BET>(&SevenCardTable::bet);
    // Allowed in the middle of a hand, unlike leaving: it sets a flag, and the seat goes between
    // hands.
    tables.on<CS_PK_RESERVED_OUT>(&SevenCardTable::reserveLeaving);
}

}  // namespace zelk::practice
