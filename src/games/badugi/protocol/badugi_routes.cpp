/*
 * Ties each message number the server uses at a Badugi table to the function that handles it. An
 * alias joins a record type, which carries the number, to its handler: Command for records that
 * are taken at any time, GatedCommand for those that build on a table already synced. Most
 * handlers belong to InGameManager_BD, while chat and emoticons go to the shared CardTable by way
 * of BadugiChat. badugiRoutes gathers the aliases into one table for the dispatcher.
 */
#include "games/badugi/protocol/badugi_routes.h"

#include "foundation/enums/game_type.h"
#include "games/badugi/in_game_manager_bd.h"
#include "games/common/card_table.h"
#include "games/common/protocol/gated_command.h"

namespace zelk {
namespace {

// Chat and emoticons under the Badugi numbers are for the Badugi table alone.
struct BadugiChat {
    // CardTable is common to several games, so finding one open does not yet mean that Badugi is
    // being played. The game type is compared as well, and the result is null both when no table
    // is open and when the open one is of another game.
    static Ref<CardTable> GetInst() {
        const Ref<CardTable> table = openTable<CardTable>();
        return table && table->game() == GAME_TYPE::BADUGI ? table : nullptr;
    }
};

// A sync is taken whether or not the table has had one; so is the answer to the own leave.
using Execute_SC_BD_SYNC_DATA = Command<SC_BD_SYNC_DATA, &InGameManager_BD::Receive_SyncTable>;
using Execute_SC_BD_RST_LEAVE_TABLE = Command<SC_BD_RST_LEAVE_TABLE, &InGameManager_BD::Receive_LeaveTable>;
using Execute_SC_BD_MISSION_DATA = Command<SC_BD_MISSION_DATA, &InGameManager_BD::Receive_Mission>;

using Execute_SC_BD_JOIN_PLAYER = GatedCommand<SC_BD_JOIN_PLAYER, &InGameManager_BD::Receive_JoinPlayer>;
using Execute_SC_BD_FIRST_CARD = GatedCommand<SC_BD_FIRST_CARD, &InGameManager_BD::Receive_FirstCard>;
using Execute_SC_BD_RST_CHOOSE_CARD_CHANGE =
    GatedCommand<SC_BD_RST_CHOOSE_CARD_CHANGE, &InGameManager_BD::Receive_CardChange>;
using Execute_SC_BD_CHOOSE_BET = GatedCommand<SC_BD_CHOOSE_BET, &InGameManager_BD::Receive_ChooseBet>;
using Execute_SC_BD_CHOOSE_CHANGE_CARD =
    GatedCommand<SC_BD_CHOOSE_CHANGE_CARD, &InGameManager_BD::Receive_ChooseChangeCard>;
using Execute_SC_BD_RST_BET = GatedCommand<SC_BD_RST_BET, &InGameManager_BD::Receive_Player_Bet>;
using Execute_SC_BD_GAME_RESULT = GatedCommand<SC_BD_GAME_RESULT, &InGameManager_BD::Receive_GameResult>;
using Execute_SC_BD_LEAVE_PLAYER = GatedCommand<SC_BD_LEAVE_PLAYER, &InGameManager_BD::Receive_LeavePlayer>;
using Execute_SC_BD_START_COUNT = GatedCommand<SC_BD_START_COUNT, &InGameManager_BD::Receive_Start_Count>;
using Execute_SC_BD_CANCEL_START = GatedCommand<SC_BD_CANCEL_START, &InGameManager_BD::Receive_CancelStart>;
using Execute_SC_BD_RESERVED_OUT = GatedCommand<SC_BD_RESERVED_OUT, &InGameManager_BD::Receive_Reserved_OUT>;
using Execute_SC_BD_RST_CHAT = GatedCommand<SC_BD_RST_CHAT, &CardTable::Receive_Chat, BadugiChat>;
using Execute_SC_BD_RST_EMOTICON = GatedCommand<SC_BD_RST_EMOTICON, &CardTable::Receive_Emoticon, BadugiChat>;

// The table's state in a form that has no known layout: taken, and dropped.
void dropTableData() {}
using Execute_SC_BD_SYNC_TABLE_DATA = Command<BadugiReply<BD_INGAME_MSG_S2C::SYNC_TABLE_DATA>, &dropTableData>;

}  // namespace

// An alias has no effect until it is listed here, so a new record needs both. The list now covers
// every value of BD_INGAME_MSG_S2C, 0 to 16, including SYNC_TABLE_DATA, whose handler does
// nothing.
RouteTable badugiRoutes() {
    return routesOf<Execute_SC_BD_SYNC_DATA, Execute_SC_BD_RST_LEAVE_TABLE, Execute_SC_BD_MISSION_DATA,
                    Execute_SC_BD_JOIN_PLAYER, Execute_SC_BD_FIRST_CARD, Execute_SC_BD_RST_CHOOSE_CARD_CHANGE,
                    Execute_SC_BD_CHOOSE_BET, Execute_SC_BD_CHOOSE_CHANGE_CARD, Execute_SC_BD_RST_BET,
                    Execute_SC_BD_GAME_RESULT, Execute_SC_BD_LEAVE_PLAYER, Execute_SC_BD_START_COUNT,
                    Execute_SC_BD_CANCEL_START, Execute_SC_BD_RESERVED_OUT, Execute_SC_BD_RST_CHAT,
                    Execute_SC_BD_RST_EMOTICON, Execute_SC_BD_SYNC_TABLE_DATA>();
}

}  // namespace zelk
