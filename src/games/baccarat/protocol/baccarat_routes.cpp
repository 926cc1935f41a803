/*
 * Ties each record that the server sends for a Baccarat table to the method that handles it, and
 * gives the whole set out as one RouteTable. An alias pairs a record type with a handler, as a
 * Command or a GatedCommand, and baccaratRoutes collects the aliases. Handlers are mostly methods
 * of InGameManager; the scoreboard goes through a free function because it has two receivers, and
 * chat and emoticons go to a CardTable that ChattingTable picks.
 */
#include "games/baccarat/protocol/baccarat_routes.h"

#include "foundation/enums/game_type.h"
#include "games/baccarat/in_game_manager.h"
#include "games/common/protocol/gated_command.h"
#include "lobby/lobby_event_receiver.h"

namespace zelk {
namespace {

// The shared Blackjack table also hears chat and emoticons under Baccarat's numbers.
struct ChattingTable {
    // Gives null when no table is open or when another game is being played, so chat under these
    // numbers reaches only the two games named. The table is tested before game() is asked, since
    // there may be none. It returns the base CardTable because a Blackjack table must fit too.
    static Ref<CardTable> GetInst() {
        const Ref<CardTable> table = openTable<CardTable>();
        const bool hears = table && (table->game() == GAME_TYPE::BACCARAT || table->game() == GAME_TYPE::BLACKJACK);
        return hears ? table : nullptr;
    }
};

// Lobby and table are looked up separately, and each gets the record if it exists. Neither test
// may return early, or a missing lobby would keep the board from an open table.
void receiveScoreboard(const SC_RST_SCOREBOARD& record) {
    if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->Baccarat_Start_Sync(record);
    if (const auto table = openTable<InGameManager>()) table->Receive_ScoreBoard(record);
}

using Execute_SC_RST_SCOREBOARD = Command<SC_RST_SCOREBOARD, &receiveScoreboard>;
using Execute_SC_TABLE_SYNC_DATA = Command<SC_TABLE_SYNC_DATA, &InGameManager::Receive_SyncTable>;
using Execute_SC_RST_LEAVE_TABLE = Command<SC_RST_LEAVE_TABLE, &InGameManager::Receive_LeaveTable, InGameManager>;
using Execute_SC_SC_START_BET = Command<SC_START_BET, &InGameManager::Receive_StartBet>;
using Execute_SC_BURNNING_INFO = Command<SC_BURNNING_INFO, &InGameManager::Proc_Burning>;
using Execute_SC_BC_POSSIBLE_SHUFFLE = Command<SC_BC_POSSIBLE_SHUFFLE, &InGameManager::Receive_PossibleShuffle>;
using Execute_SC_BC_RESULT_SHUFFLE = Command<SC_BC_RESULT_SHUFFLE, &InGameManager::Receive_ShuffleResult>;
using Execute_SC_CHANGE_USER_CHIP = Command<SC_CHANGE_USER_CHIP, &InGameManager::Receive_User_Chip>;
using Execute_SC_RST_CHANGE_OPEN_TYPE = Command<SC_RST_CHANGE_OPEN_TYPE, &InGameManager::Receive_OpenType>;

using Execute_SC_TABLE_STATE = GatedCommand<SC_TABLE_STATE, &InGameManager::Receive_ChangeState>;
using Execute_SC_JOIN_PLAYER = GatedCommand<SC_JOIN_PLAYER, &InGameManager::Receive_JoinPlayer>;
using Execute_SC_LEAVE_PLAYER = GatedCommand<SC_LEAVE_PLAYER, &InGameManager::Receive_LeavePlayer>;
using Execute_SC_DRIVER_CHANGE = GatedCommand<SC_DRIVER_CHANGE, &InGameManager::Receive_Driver_Change>;
using Execute_SC_RST_BETTING = GatedCommand<SC_RST_BETTING, &InGameManager::Receive_Player_Bet>;
using Execute_SC_RST_DEAL = GatedCommand<SC_RST_DEAL, &InGameManager::Receive_Player_Deal>;
using Execute_SC_RST_GAME = GatedCommand<SC_RST_GAME, &InGameManager::Receive_GameResult>;
using Execute_SC_RST_CARD_OPEN = GatedCommand<SC_RST_CARD_OPEN, &InGameManager::Receive_Card_Squeeze>;
using Execute_SC_RST_CHAT = GatedCommand<SC_BC_RST_CHAT, &CardTable::Receive_Chat, ChattingTable>;
using Execute_SC_RST_EMOTICON = GatedCommand<SC_BC_RST_EMOTICON, &CardTable::Receive_Emoticon, ChattingTable>;

}  // namespace

// An alias has no effect until it is listed here, so a new record needs both its alias above and
// an entry in this list.
RouteTable baccaratRoutes() {
    return routesOf<Execute_SC_RST_SCOREBOARD, Execute_SC_TABLE_SYNC_DATA, Execute_SC_RST_LEAVE_TABLE,
                    Execute_SC_SC_START_BET, Execute_SC_BURNNING_INFO, Execute_SC_BC_POSSIBLE_SHUFFLE,
                    Execute_SC_BC_RESULT_SHUFFLE, Execute_SC_CHANGE_USER_CHIP, Execute_SC_RST_CHANGE_OPEN_TYPE,
                    Execute_SC_TABLE_STATE, Execute_SC_JOIN_PLAYER, Execute_SC_LEAVE_PLAYER, Execute_SC_DRIVER_CHANGE,
                    Execute_SC_RST_BETTING, Execute_SC_RST_DEAL, Execute_SC_RST_GAME, Execute_SC_RST_CARD_OPEN,
                    Execute_SC_RST_CHAT, Execute_SC_RST_EMOTICON>();
}

}  // namespace zelk
