/*
 * Tells the server's set of Go-Stop tables which game type it serves and which method answers each
 * request. The record type in angle brackets picks the message and the member pointer its handler,
 * so a new request needs a line here.
 */
#include "foundation/enums/game_type.h"
#include "games/gostop/protocol/table_records.h"
#include "practice_server/tables/gostop/gostop_table.h"
#include "practice_server/tables/tables.h"

namespace zelk::practice {

void installGoStop(Server& server) {
    auto& tables = server.domain<Tables<GoStopTable>>();
    tables.serve(GAME_TYPE::GOSTOP);

    tables.on<CS_GOSTOP_READY>(&Table::sync);
    tables.on<CS_GOSTOP_REQ_SYNC>(&Table::sync);
    // Names the request, its reply and the test for it: mayLeave refuses while a game runs, its
    // result included.
    tables.onLeave<CS_GOSTOP_GOTO_LOBBY, SC_GOSTOP_RST_LEAVE_TABLE>(&GoStopTable::mayLeave);
    tables.on<CS_GOSTOP_OUT_RESERVE>(&GoStopTable::reserveLeaving);
    tables.relayEmoticons<CS_GS_EMOTICON, SC_GS_RST_EMOTICON>();

    tables.on<CS_GOSTOP_CHOOSE_CARD_FOR_FIRST>(&GoStopTable::chooseFirst);
    tables.on<CS_GOSTOP_FINISH_ANI>(&GoStopTable::finishAnimation);
    tables.on<CS_GOSTOP_DRAW_CARD>(&GoStopTable::play);
    tables.on<CS_GOSTOP_CHOOSE_GOSTOP>(&GoStopTable::goOrStop);
    tables.on<CS_GOSTOP_CHOOSE_CARD_TWO>(&GoStopTable::chooseOfTwo);
    tables.on<CS_GOSTOP_SHAKE>(&GoStopTable::shake);
    tables.on<CS_GOSTOP_CHOOSE_KUKSSANG>(&GoStopTable::kukssang);
    tables.on<CS_GOSTOP_CHOOSE_AUTO_PLAY>(&GoStopTable::autoPlay);
    tables.on<CS_GOSTOP_CHOOSE_CHONGTONG>(&GoStopTable::chongtong);
}

}  // namespace zelk::practice
