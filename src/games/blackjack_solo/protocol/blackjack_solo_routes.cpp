/*
 * Decides which method of the solo table receives each server record, and whether the record may
 * reach it before the table is synced. Each record gets a command, gated or not, and
 * blackjackSoloRoutes gathers the commands into one route table. A gated record that comes too
 * early is dropped and not kept for later, so the handlers behind the gate start from a synced
 * table.
 */
#include "games/blackjack_solo/protocol/blackjack_solo_routes.h"

#include "games/blackjack_solo/in_game_manager_bj_solo.h"
#include "games/common/protocol/gated_command.h"

namespace zelk {
namespace {

using Table = InGameManagerBJ_SOLO;

// For records that must get through a shut gate. The table sync is one, since gating it would drop
// the very record that the gate waits for. The leave reply is another: beginLeaving shuts the gate
// before the answer comes, and without the answer the player would be stuck at a cleared table.
template <class Record, auto Handler>
using Always = Command<Record, Handler, Table>;
// The class is given besides the handler because some handlers are inherited:
// &Table::Receive_Burning has the type of the class that declares it, not of Table.
template <class Record, auto Handler>
using Synced = GatedCommand<Record, Handler, Table>;

using Execute_SC_BJ_SOLO_TABLE_SYNC_DATA = Always<SC_BJ_SOLO_TABLE_SYNC_DATA, &Table::Receive_SyncTable>;
using Execute_SC_BJ_SOLO_RST_LEAVE_TABLE = Always<SC_BJ_SOLO_RST_LEAVE_TABLE, &Table::Receive_LeaveTable>;
using Execute_SC_BJ_SOLO_SHOE_STATUS = Always<SC_BJ_SOLO_SHOE_STATUS, &Table::Receive_ShoeStatus>;
using Execute_SC_BJ_SOLO_MISSION_DATA = Always<SC_BJ_SOLO_MISSION_DATA, &Table::Receive_Mission>;
using Execute_SC_BJ_SOLO_POSSIBLE_SHUFFLE = Always<SC_BJ_SOLO_POSSIBLE_SHUFFLE, &Table::Receive_PossibleShuffle>;
using Execute_SC_BJ_SOLO_RESULT_SHUFFLE = Always<SC_BJ_SOLO_RESULT_SHUFFLE, &Table::Receive_ShuffleResult>;
using Execute_SC_BJ_SOLO_BURNING = Synced<SC_BJ_SOLO_BURNING, &Table::Receive_Burning>;
using Execute_SC_BJ_SOLO_START_BETTING = Synced<SC_BJ_SOLO_START_BETTING, &Table::Receive_StartBet>;
using Execute_SC_BJ_SOLO_RST_BETTING = Synced<SC_BJ_SOLO_RST_BETTING, &Table::Receive_Player_Bet>;
using Execute_SC_BJ_SOLO_RST_DEAL = Synced<SC_BJ_SOLO_RST_DEAL, &Table::Receive_Player_Deal>;
using Execute_SC_BJ_SOLO_FIRST_CARD_INFO = Synced<SC_BJ_SOLO_FIRST_CARD_INFO, &Table::Receive_FirstCardInfo>;
using Execute_SC_BJ_SOLO_ASK_INSURANCE_EVEN = Synced<SC_BJ_SOLO_ASK_INSURANCE_EVEN, &Table::Receive_Ask_InsuranceEven>;
using Execute_SC_BJ_SOLO_RST_INSURANCE_EVEN =
    Synced<SC_BJ_SOLO_RST_INSURANCE_EVEN, &Table::Receive_Insurance_EvenMoney>;
using Execute_SC_BJ_SOLO_DO_ACTION = Synced<SC_BJ_SOLO_DO_ACTION, &Table::Receive_Ask_Action>;
using Execute_SC_BJ_SOLO_RST_ACTION = Synced<SC_BJ_SOLO_RST_ACTION, &Table::Receive_Action>;
using Execute_SC_BJ_SOLO_GAME_RESULT = Synced<SC_BJ_SOLO_GAME_RESULT, &Table::Receive_GameResult>;
using Execute_SC_BJ_SOLO_CHANGE_USER_CHIP = Synced<SC_BJ_SOLO_CHANGE_USER_CHIP, &Table::Receive_User_Chip>;
using Execute_SC_BJ_SOLO_GAME_HISTORY = Synced<SC_BJ_SOLO_GAME_HISTORY, &Table::Receive_Game_History>;
using Execute_SC_BJ_SOLO_CUT_THE_DECK = Synced<SC_BJ_SOLO_CUT_THE_DECK, &Table::Receive_Game_History_Clear>;

}  // namespace

// An alias above has no effect until it is listed here, so a new record needs both.
RouteTable blackjackSoloRoutes() {
    return routesOf<Execute_SC_BJ_SOLO_TABLE_SYNC_DATA, Execute_SC_BJ_SOLO_RST_LEAVE_TABLE,
                    Execute_SC_BJ_SOLO_SHOE_STATUS, Execute_SC_BJ_SOLO_MISSION_DATA,
                    Execute_SC_BJ_SOLO_POSSIBLE_SHUFFLE, Execute_SC_BJ_SOLO_RESULT_SHUFFLE, Execute_SC_BJ_SOLO_BURNING,
                    Execute_SC_BJ_SOLO_START_BETTING, Execute_SC_BJ_SOLO_RST_BETTING, Execute_SC_BJ_SOLO_RST_DEAL,
                    Execute_SC_BJ_SOLO_FIRST_CARD_INFO, Execute_SC_BJ_SOLO_ASK_INSURANCE_EVEN,
                    Execute_SC_BJ_SOLO_RST_INSURANCE_EVEN, Execute_SC_BJ_SOLO_DO_ACTION, Execute_SC_BJ_SOLO_RST_ACTION,
                    Execute_SC_BJ_SOLO_GAME_RESULT, Execute_SC_BJ_SOLO_CHANGE_USER_CHIP,
                    Execute_SC_BJ_SOLO_GAME_HISTORY, Execute_SC_BJ_SOLO_CUT_THE_DECK>();
}

}  // namespace zelk
