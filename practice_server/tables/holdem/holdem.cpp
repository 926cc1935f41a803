/*
 * Tells the server's set of Hold'em tables which game type it serves and which method answers each
 * request. Syncing and finished animations go to the shared Table base, and everything about
 * seats, chips and bets to HoldemTable.
 */
#include "foundation/enums/game_type.h"
#include "games/holdem/protocol/holdem_records.h"
#include "practice_server/tables/holdem/holdem_table.h"
#include "practice_server/tables/tables.h"

namespace zelk::practice {

void installHoldem(Server& server) {
    auto& tables = server.domain<Tables<HoldemTable>>();
    tables.serve(GAME_TYPE::HOLDEM);

    tables.on<CS_HD_REQ_SYNC>(&Table::sync);
    tables.on<CS_HD_FINISH_ANI>(&Table::animationFinished);
    tables.onLeave<CS_HD_GOTO_LOBBY, SC_HD_RST_LEAVE_TABLE>(&HoldemTable::mayLeave);
    tables.relayChat<CS_HD_CHAT, SC_HD_RST_CHAT>();
    tables.relayEmoticons<CS_HD_EMOTICON, SC_HD_RST_EMOTICON>();

    // These reach the chips and the hand. The methods send their own refusals, such as a bet out
    // of turn, so nothing is checked here.
    tables.on<CS_HD_OPEN_SEAT>(&HoldemTable::openSeat);
    tables.on<CS_HD_REQ_BUYIN_INFO>(&HoldemTable::askBuyIn);
    tables.on<CS_HD_BUYIN>(&HoldemTable::buyIn);
    tables.on<CS_HD_BLIND>(&HoldemTable::blind);
    tables.on<CS_HD_BET>(&HoldemTable::bet);
    tables.on<CS_HD_SHOW_CARD>(&HoldemTable::showCards);
    tables.on<CS_HD_SEAT_LEAVE>(&HoldemTable::leaveSeat);
    tables.on<CS_HD_REQ_SIT_OUT>(&HoldemTable::sitOut);
    tables.on<CS_HD_REQ_IM_BACK>(&HoldemTable::imBack);
    tables.on<CS_HD_SET_AUTOREBUY>(&HoldemTable::setAutoRebuy);
    tables.on<CS_HD_SIT_OUT_RESERVE>(&HoldemTable::reserveSitOut);
}

}  // namespace zelk::practice
