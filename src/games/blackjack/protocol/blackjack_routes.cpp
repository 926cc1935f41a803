/*
 * Binds each Blackjack notice to the InGameManagerBJ method that handles it, and gathers the
 * bindings into one RouteTable. An alias pairs a record type with a handler, and blackjackRoutes
 * lists the aliases for routesOf. Two kinds of binding exist, and the choice between them decides
 * whether a notice has to pass a gate before its handler runs.
 */
#include "games/blackjack/protocol/blackjack_routes.h"

#include "games/blackjack/in_game_manager_bj.h"
#include "games/common/protocol/gated_command.h"

namespace zelk {
namespace {

using Table = InGameManagerBJ;

// For notices whose handler must run whatever the gate says. The table's sync data is bound this
// way, as are leaving, the shoe status, the missions and both shuffle notices. Moving one of them
// to Synced would make it depend on the gate.
template <class Record, auto Handler>
using Always = Command<Record, Handler, Table>;
// For notices that go through GatedCommand, which stands between the record and its handler. The
// steps of a round, the history, the other players' comings and goings, chat and the solo replies
// to bets and deals take this path.
template <class Record, auto Handler>
using Synced = GatedCommand<Record, Handler, Table>;

using Execute_SC_BJ_TABLE_SYNC_DATA = Always<SC_BJ_TABLE_SYNC_DATA, &Table::Receive_SyncTable>;
using Execute_SC_BJ_RST_LEAVE_TABLE = Always<SC_BJ_RST_LEAVE_TABLE, &Table::Receive_LeaveTable>;
using Execute_SC_BJ_SHOE_STATUS = Always<SC_BJ_SHOE_STATUS, &Table::Receive_ShoeStatus>;
using Execute_SC_BJ_MISSION_DATA = Always<SC_BJ_MISSION_DATA, &Table::Receive_Mission>;
using Execute_SC_BJ_POSSIBLE_SHUFFLE = Always<SC_BJ_POSSIBLE_SHUFFLE, &Table::Receive_PossibleShuffle>;
using Execute_SC_BJ_RESULT_SHUFFLE = Always<SC_BJ_RESULT_SHUFFLE, &Table::Receive_ShuffleResult>;
using Execute_SC_BJ_BURNING = Synced<SC_BJ_BURNING, &Table::Receive_Burning>;
using Execute_SC_BJ_START_BETTING = Synced<SC_BJ_START_BETTING, &Table::Receive_StartBet>;
using Execute_SC_BJ_RST_BETTING = Synced<SC_BJ_RST_BETTING, &Table::Receive_Player_Bet>;
using Execute_SC_BJ_RST_DEAL = Synced<SC_BJ_RST_DEAL, &Table::Receive_Player_Deal>;
using Execute_SC_BJ_FIRST_CARD_INFO = Synced<SC_BJ_FIRST_CARD_INFO, &Table::Receive_FirstCardInfo>;
using Execute_SC_BJ_ASK_INSURANCE = Synced<SC_BJ_ASK_INSURANCE, &Table::Receive_Ask_Insurance>;
using Execute_SC_BJ_RST_INSURANCE = Synced<SC_BJ_RST_INSURANCE, &Table::Receive_Insurance>;
using Execute_SC_BJ_RST_EVENMONEY = Synced<SC_BJ_RST_EVENMONEY, &Table::Receive_EvenMoney>;
using Execute_SC_BJ_DO_ACTION = Synced<SC_BJ_DO_ACTION, &Table::Receive_Ask_Action>;
using Execute_SC_BJ_RST_ACTION = Synced<SC_BJ_RST_ACTION, &Table::Receive_Action>;
using Execute_SC_BJ_GAME_RESULT = Synced<SC_BJ_GAME_RESULT, &Table::Receive_GameResult>;
using Execute_SC_BJ_CHANGE_USER_CHIP = Synced<SC_BJ_CHANGE_USER_CHIP, &Table::Receive_User_Chip>;
using Execute_SC_BJ_GAME_HISTORY = Synced<SC_BJ_GAME_HISTORY, &Table::Receive_Game_History>;
using Execute_SC_BJ_CUT_THE_DECK = Synced<SC_BJ_CUT_THE_DECK, &Table::Receive_Game_History_Clear>;
using Execute_SC_BJ_JOIN_PLAYER = Synced<SC_BJ_JOIN_PLAYER, &Table::Receive_JoinPlayer>;
using Execute_SC_BJ_LEAVE_PLAYER = Synced<SC_BJ_LEAVE_PLAYER, &Table::Receive_LeavePlayer>;
using Execute_SC_BJ_RST_CHAT = Synced<SC_BJ_RST_CHAT, &Table::Receive_Chat>;
using Execute_SC_BJ_RST_EMOTICON = Synced<SC_BJ_RST_EMOTICON, &Table::Receive_Emoticon>;
using Execute_SC_BJ_RST_BETTING_SOLO = Synced<SC_BJ_RST_BETTING_SOLO, &Table::Receive_Player_Bet_Solo>;
using Execute_SC_BJ_RST_DEAL_SOLO = Synced<SC_BJ_RST_DEAL_SOLO, &Table::Receive_Player_Deal_Solo>;

}  // namespace

// An alias has no effect until it is listed here, so a new notice needs both an alias above and an
// entry in this list. An alias left out still compiles, but its notice gets no route from this
// table.
RouteTable blackjackRoutes() {
    return routesOf<
        Execute_SC_BJ_TABLE_SYNC_DATA, Execute_SC_BJ_RST_LEAVE_TABLE, Execute_SC_BJ_SHOE_STATUS,
        Execute_SC_BJ_MISSION_DATA, Execute_SC_BJ_POSSIBLE_SHUFFLE, Execute_SC_BJ_RESULT_SHUFFLE, Execute_SC_BJ_BURNING,
        Execute_SC_BJ_START_BETTING, Execute_SC_BJ_RST_BETTING, Execute_SC_BJ_RST_DEAL, Execute_SC_BJ_FIRST_CARD_INFO,
        Execute_SC_BJ_ASK_INSURANCE, Execute_SC_BJ_RST_INSURANCE, Execute_SC_BJ_RST_EVENMONEY, Execute_SC_BJ_DO_ACTION,
        Execute_SC_BJ_RST_ACTION, Execute_SC_BJ_GAME_RESULT, Execute_SC_BJ_CHANGE_USER_CHIP, Execute_SC_BJ_GAME_HISTORY,
        Execute_SC_BJ_CUT_THE_DECK, Execute_SC_BJ_JOIN_PLAYER, Execute_SC_BJ_LEAVE_PLAYER, Execute_SC_BJ_RST_CHAT,
        Execute_SC_BJ_RST_EMOTICON, Execute_SC_BJ_RST_BETTING_SOLO, Execute_SC_BJ_RST_DEAL_SOLO>();
}

}  // namespace zelk
