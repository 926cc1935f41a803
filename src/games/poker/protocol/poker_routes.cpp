/*
 * Ties each seven-card server record to the function that receives it and gathers the pairs into
 * one route table. Records that count on a table which has had its sync go through GatedCommand;
 * the sync itself, the answer to the own leave, the missions and the dropped table data use the
 * plain Command. Chat and emoticons are received by the shared CardTable and therefore look up
 * their table through PokerTable.
 */
#include "games/poker/protocol/poker_routes.h"

#include "foundation/enums/game_type.h"
#include "games/common/card_table.h"
#include "games/common/protocol/gated_command.h"
#include "games/poker/in_game_manager_pk.h"

namespace zelk {
namespace {

// Chat and emoticons under the seven-card numbers are for the seven-card table alone.
struct PokerTable {
    static Ref<CardTable> GetInst() {
        // CardTable serves other games as well, so finding one does not yet mean that it is a
        // seven-card table. The null test has to come first, because game() may not be called
        // without a table. When another game is open the result is null, just as with no table at
        // all.
        const Ref<CardTable> table = openTable<CardTable>();
        return table && table->game() == GAME_TYPE::POKER ? table : nullptr;
    }
};

// A sync is taken whether or not the table has had one; so is the answer to the own leave.
using Execute_SC_PK_SYNC_DATA = Command<SC_PK_SYNC_DATA, &InGameManager_PK::Receive_SyncTable>;
using Execute_SC_PK_RST_LEAVE_TABLE = Command<SC_PK_RST_LEAVE_TABLE, &InGameManager_PK::Receive_LeaveTable>;
using Execute_SC_PK_MISSION_DATA = Command<SC_PK_MISSION_DATA, &InGameManager_PK::Receive_Mission>;

using Execute_SC_PK_JOIN_PLAYER = GatedCommand<SC_PK_JOIN_PLAYER, &InGameManager_PK::Receive_JoinPlayer>;
using Execute_SC_PK_FIRST_CARD = GatedCommand<SC_PK_FIRST_CARD, &InGameManager_PK::Receive_FirstCard>;
using Execute_SC_PK_RST_CHOOSE_CARD_DRAW =
    GatedCommand<SC_PK_RST_CHOOSE_CARD_DRAW, &InGameManager_PK::Receive_ChooseCardDraw>;
using Execute_SC_PK_RST_CHOOSE_CARD_OPEN =
    GatedCommand<SC_PK_RST_CHOOSE_CARD_OPEN, &InGameManager_PK::Receive_ChooseCardOpen>;
using Execute_SC_PK_CHOOSE_BET = GatedCommand<SC_PK_CHOOSE_BET, &InGameManager_PK::Receive_ChooseBet>;
using Execute_SC_PK_RST_BET = GatedCommand<SC_PK_RST_BET, &InGameManager_PK::Receive_Player_Bet>;
// One layout under four numbers.
template <class Record>
using Execute_SC_PK_CARD_ADD = GatedCommand<Record, &InGameManager_PK::Receive_Card_Add>;
using Execute_SC_PK_GAME_RESULT = GatedCommand<SC_PK_GAME_RESULT, &InGameManager_PK::Receive_GameResult>;
using Execute_SC_PK_LEAVE_PLAYER = GatedCommand<SC_PK_LEAVE_PLAYER, &InGameManager_PK::Receive_LeavePlayer>;
using Execute_SC_PK_START_COUNT = GatedCommand<SC_PK_START_COUNT, &InGameManager_PK::Receive_Start_Count>;
using Execute_SC_PK_CANCEL_START = GatedCommand<SC_PK_CANCEL_START, &InGameManager_PK::Receive_CancelStart>;
using Execute_SC_PK_RESERVED_OUT = GatedCommand<SC_PK_RESERVED_OUT, &InGameManager_PK::Receive_Reserved_OUT>;
using Execute_PK_SC_RST_CHAT = GatedCommand<SC_PK_RST_CHAT, &CardTable::Receive_Chat, PokerTable>;
using Execute_PK_SC_RST_EMOTICON = GatedCommand<SC_PK_RST_EMOTICON, &CardTable::Receive_Emoticon, PokerTable>;

// The table's state in a form that has no known layout: taken, and dropped.
void dropTableData() {}
using Execute_SC_PK_SYNC_TABLE_DATA = Command<PokerReply<PK_INGAME_MSG_S2C::SYNC_TABLE_DATA>, &dropTableData>;

}  // namespace

RouteTable pokerRoutes() {
    // An alias above routes nothing until it is listed here. Execute_SC_PK_CARD_ADD is a template
    // and needs one entry for each of its four records; a record left out would have no route even
    // though its layout is the same as the others'.
    return routesOf<Execute_SC_PK_SYNC_DATA, Execute_SC_PK_RST_LEAVE_TABLE, Execute_SC_PK_MISSION_DATA,
                    Execute_SC_PK_JOIN_PLAYER, Execute_SC_PK_FIRST_CARD, Execute_SC_PK_RST_CHOOSE_CARD_DRAW,
                    Execute_SC_PK_RST_CHOOSE_CARD_OPEN, Execute_SC_PK_CHOOSE_BET, Execute_SC_PK_RST_BET,
                    Execute_SC_PK_CARD_ADD<SC_PK_CARD_4>, Execute_SC_PK_CARD_ADD<SC_PK_CARD_5>,
                    Execute_SC_PK_CARD_ADD<SC_PK_CARD_6>, Execute_SC_PK_CARD_ADD<SC_PK_CARD_HIDDEN>,
                    Execute_SC_PK_GAME_RESULT, Execute_SC_PK_LEAVE_PLAYER, Execute_SC_PK_START_COUNT,
                    Execute_SC_PK_CANCEL_START, Execute_SC_PK_RESERVED_OUT, Execute_PK_SC_RST_CHAT,
                    Execute_PK_SC_RST_EMOTICON, Execute_SC_PK_SYNC_TABLE_DATA>();
}

}  // namespace zelk
