/*
 * Pairs each Hold'em reply record with the function that handles it and hands the pairs out as one
 * RouteTable. Most go to member functions of InGameManager_HD through Command. Chat and emoticons
 * go to functions of CardTable instead, through GatedCommand, with HoldemTable choosing the table.
 * Two replies go to dropRecord, so they have a route but no effect. An alias alone routes nothing:
 * a new reply needs its alias and also an entry in the list inside holdemRoutes.
 */
#include "games/holdem/protocol/holdem_routes.h"

#include "foundation/enums/game_type.h"
#include "games/common/card_table.h"
#include "games/common/protocol/gated_command.h"
#include "games/holdem/in_game_manager_hd.h"

namespace zelk {
namespace {

// Chat and emoticons under the Hold'em numbers are for the Hold'em table alone.
struct HoldemTable {
    // Gives GatedCommand the table that chat and emoticons act on. The result is null in two
    // cases: no card table is open, or the open one belongs to another game. With another game's
    // table open, for instance, a Hold'em chat record finds no table here, although CardTable
    // itself could take it.
    static Ref<CardTable> GetInst() {
        // Held in a local so that the table whose game is checked is the very one returned.
        const Ref<CardTable> table = openTable<CardTable>();
        // The null test has to come first, since game() is called through the reference.
        return table && table->game() == GAME_TYPE::HOLDEM ? table : nullptr;
    }
};

// Each handler keeps its own gate: the syncs, the pots and the missions are taken before the table has had its sync,
// and the answers to the player's own seat and buy-in hide the wait circle whatever they say.
template <class Record, auto Handler>
using HD = Command<Record, Handler>;
using HM = InGameManager_HD;

using Execute_SC_HD_RST_OPEN_SEAT = HD<SC_HD_RST_OPEN_SEAT, &HM::Receive_OpenSeat>;
using Execute_SC_HD_SYNC_DATA = HD<SC_HD_SYNC_DATA, &HM::Receive_SyncTable>;
using Execute_SC_HD_RST_BUYIN_INFO = HD<SC_HD_RST_BUYIN_INFO, &HM::Receive_BuyinInfo>;
using Execute_SC_HD_RST_BUYIN = HD<SC_HD_RST_BUYIN, &HM::Receive_Buyin>;
using Execute_SC_HD_GAME_START_WILL = HD<SC_HD_GAME_START_WILL, &HM::Receive_GameStartWill>;
using Execute_SC_HD_GAME_START = HD<SC_HD_GAME_START, &HM::Receive_GameStart>;
using Execute_SC_HD_CHOOSE_BLIND = HD<SC_HD_CHOOSE_BLIND, &HM::Receive_ChooseBlind>;
using Execute_SC_HD_RST_BLIND = HD<SC_HD_RST_BLIND, &HM::Receive_Player_Blind>;
using Execute_SC_HD_CHOOSE_BET = HD<SC_HD_CHOOSE_BET, &HM::Receive_ChooseBet>;
using Execute_SC_HD_RST_BET = HD<SC_HD_RST_BET, &HM::Receive_Player_Bet>;
using Execute_SC_HD_GAME_RESULT = HD<SC_HD_GAME_RESULT, &HM::Receive_GameResult>;
using Execute_SC_HD_POCKETCARD = HD<SC_HD_POCKETCARD, &HM::Receive_PocktCard>;
using Execute_SC_HD_FLOPCARD = HD<SC_HD_FLOPCARD, &HM::Receive_FlopCard>;
using Execute_SC_HD_TURNCARD = HD<SC_HD_TURNCARD, &HM::Receive_TurnCard>;
using Execute_SC_HD_RIVERCARD = HD<SC_HD_RIVERCARD, &HM::Receive_RiverCard>;
using Execute_SC_HD_CHOOSE_SHOW_CARD = HD<SC_HD_CHOOSE_SHOW_CARD, &HM::Receive_ChooseShowCard>;
using Execute_SC_HD_RST_SHOW_CARD = HD<SC_HD_RST_SHOW_CARD, &HM::Receive_ShowCard>;
using Execute_SC_HD_POT_INFO = HD<SC_HD_POT_INFO, &HM::Receive_PotInfo>;
using Execute_SC_HD_RST_LEAVE_SEAT = HD<SC_HD_RST_LEAVE_SEAT, &HM::Receive_LeavePlayer>;
using Execute_SC_HD_RST_CHAT = GatedCommand<SC_HD_RST_CHAT, &CardTable::Receive_Chat, HoldemTable>;
using Execute_SC_HD_RST_EMOTICON = GatedCommand<SC_HD_RST_EMOTICON, &CardTable::Receive_Emoticon, HoldemTable>;
using Execute_SC_HD_RST_LEAVE_TABLE = HD<SC_HD_RST_LEAVE_TABLE, &HM::Receive_LeaveTable>;
using Execute_SC_HD_CANCEL_START = HD<SC_HD_CANCEL_START, &HM::Receive_CancelStart>;
using Execute_SC_HD_SYNC_DATA_GAME = HD<SC_HD_SYNC_DATA_GAME, &HM::Receive_SyncGameData>;
using Execute_SC_HD_MISSION_DATA = HD<SC_HD_MISSION_DATA, &HM::Receive_Mission>;
using Execute_SC_HD_RST_SIT_OUT = HD<SC_HD_RST_SIT_OUT, &HM::Receive_SitOut>;
using Execute_SC_HD_RST_IM_BACK = HD<SC_HD_RST_IM_BACK, &HM::Receive_ImBack>;
using Execute_SC_HD_BET_ANTE = HD<SC_HD_BET_ANTE, &HM::Receive_BetAnte>;
using Execute_SC_HD_RETURN_OVERBET_CHIP = HD<SC_HD_RETURN_OVERBET_CHIP, &HM::Receive_ReturnOverBetChip>;
using Execute_SC_HD_RST_SET_AUTOREBUY = HD<SC_HD_RST_SET_AUTOREBUY, &HM::Receive_SetAutoRebuy>;
using Execute_SC_HD_RST_SIT_OUT_RESERVE = HD<SC_HD_RST_SIT_OUT_RESERVE, &HM::Receive_Receive_SitOutReserve>;

// The reserved exit and the added chips: taken, and dropped.
void dropRecord() {}
using Execute_SC_HD_RESERVED_EXIT = Command<HoldemReply<HD_INGAME_MSG_S2C::RESERVED_EXIT>, &dropRecord>;
using Execute_SC_HD_RST_ADD_CHIP = Command<HoldemReply<HD_INGAME_MSG_S2C::RESULT_ADD_CHIP>, &dropRecord>;

}  // namespace

// Builds the table from types alone, so it depends on no open table or manager at the time of the
// call.
RouteTable holdemRoutes() {
    // The list names each Execute alias above, including the two that drop their record. An alias
    // left out here would still compile, but its record would have no route from this table. A
    // handler is part of its alias's type, so changing which function takes a record is done at
    // the alias and leaves this list as it is.
    return routesOf<
        Execute_SC_HD_RST_OPEN_SEAT, Execute_SC_HD_SYNC_DATA, Execute_SC_HD_RST_BUYIN_INFO, Execute_SC_HD_RST_BUYIN,
        Execute_SC_HD_GAME_START_WILL, Execute_SC_HD_GAME_START, Execute_SC_HD_CHOOSE_BLIND, Execute_SC_HD_RST_BLIND,
        Execute_SC_HD_CHOOSE_BET, Execute_SC_HD_RST_BET, Execute_SC_HD_GAME_RESULT, Execute_SC_HD_POCKETCARD,
        Execute_SC_HD_FLOPCARD, Execute_SC_HD_TURNCARD, Execute_SC_HD_RIVERCARD, Execute_SC_HD_CHOOSE_SHOW_CARD,
        Execute_SC_HD_RST_SHOW_CARD, Execute_SC_HD_POT_INFO, Execute_SC_HD_RST_LEAVE_SEAT, Execute_SC_HD_RST_CHAT,
        Execute_SC_HD_RST_EMOTICON, Execute_SC_HD_RST_LEAVE_TABLE, Execute_SC_HD_CANCEL_START,
        Execute_SC_HD_SYNC_DATA_GAME, Execute_SC_HD_MISSION_DATA, Execute_SC_HD_RST_SIT_OUT, Execute_SC_HD_RST_IM_BACK,
        Execute_SC_HD_BET_ANTE, Execute_SC_HD_RETURN_OVERBET_CHIP, Execute_SC_HD_RST_SET_AUTOREBUY,
        Execute_SC_HD_RST_SIT_OUT_RESERVE, Execute_SC_HD_RESERVED_EXIT, Execute_SC_HD_RST_ADD_CHIP>();
}

}  // namespace zelk
