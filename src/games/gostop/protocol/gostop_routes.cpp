/*
 * Binds each Go-Stop reply record to the InGameManager_GS method that handles it, and returns the
 * bindings as one route table. An alias pairs a record type with a member function pointer at
 * compile time, so a handler that is renamed or removed breaks the build here. The wrapper chosen
 * sets the timing: Command delivers at once, GatedCommand holds the record back until the table
 * has been synced. gostopRoutes then passes the aliases to routesOf as template arguments. A new
 * reply therefore needs both an alias and an entry in that list, since an alias alone routes
 * nothing.
 */
#include "games/gostop/protocol/gostop_routes.h"

#include "games/common/protocol/gated_command.h"
#include "games/gostop/in_game_manager_gs.h"

namespace zelk {
namespace {

using GS = InGameManager_GS;

// The sync is taken whether or not the table has had one; so is the answer to the own leave. Every other record
// waits behind the sync gate, and all of them are dropped outside the table's scene.
using Execute_SC_GOSTOP_SYNC = Command<SC_GOSTOP_SYNC, &GS::Receive_SyncTable>;
using Execute_SC_GOSTOP_RST_LEAVE_TABLE = Command<SC_GOSTOP_RST_LEAVE_TABLE, &GS::Receive_LeaveTable>;

using Execute_SC_GOSTOP_JOIN_PLAYER = GatedCommand<SC_GOSTOP_JOIN_PLAYER, &GS::Receive_JoinPlayer>;
using Execute_SC_GOSTOP_ASK_START_GAME = GatedCommand<SC_GOSTOP_ASK_START_GAME, &GS::Receive_AskStartGame>;
using Execute_SC_GOSTOP_START_GAME = GatedCommand<SC_GOSTOP_START_GAME, &GS::Receive_StartGame>;
using Execute_SC_GOSTOP_ASK_CHOOSE_CARD = GatedCommand<SC_GOSTOP_ASK_CHOOSE_CARD, &GS::Receive_AskChooseCard>;
using Execute_SC_GOSTOP_RST_CHOOSE_FIRST = GatedCommand<SC_GOSTOP_RST_CHOOSE_FIRST, &GS::Receive_ChooseFirst>;
using Execute_SC_GOSTOP_FIRST_ACTION = GatedCommand<SC_GOSTOP_FIRST_ACTION, &GS::Receive_FirstAction>;
using Execute_SC_GOSTOP_ASK_DRAW_CARD = GatedCommand<SC_GOSTOP_ASK_DRAW_CARD, &GS::Receive_AskDrawCard>;
using Execute_SC_GOSTOP_RST_DRAW_CARD = GatedCommand<SC_GOSTOP_RST_DRAW_CARD, &GS::Receive_DrawCard>;
using Execute_SC_GOSTOP_ASK_CHOOSE_GO_STOP = GatedCommand<SC_GOSTOP_ASK_CHOOSE_GO_STOP, &GS::Receive_AskChooseGoStop>;
using Execute_SC_GOSTOP_RST_CHOOSE_GO_STOP = GatedCommand<SC_GOSTOP_RST_CHOOSE_GO_STOP, &GS::Receive_ChooseGoStop>;
using Execute_SC_GOSTOP_ASK_CHOOSE_CARD_TWO =
    GatedCommand<SC_GOSTOP_ASK_CHOOSE_CARD_TWO, &GS::Receive_AskChooseCardTwo>;
using Execute_SC_GOSTOP_RST_CHOOSE_CARD_TWO = GatedCommand<SC_GOSTOP_RST_CHOOSE_CARD_TWO, &GS::Receive_ChooseCardTwo>;
using Execute_SC_GOSTOP_GAME_RESULT = GatedCommand<SC_GOSTOP_GAME_RESULT, &GS::Receive_GameResult>;
using Execute_SC_GOSTOP_LEAVE_PLAYER = GatedCommand<SC_GOSTOP_LEAVE_PLAYER, &GS::Receive_LeavePlayer>;
using Execute_SC_GOSTOP_RST_DRAW_CARD_BONUS = GatedCommand<SC_GOSTOP_RST_DRAW_CARD_BONUS, &GS::Receive_DrawCardBonus>;
using Execute_SC_GS_CANCEL_START = GatedCommand<SC_GS_CANCEL_START, &GS::Receive_CancelStart>;
using Execute_SC_GOSTOP_SYNC_GAME = GatedCommand<SC_GOSTOP_SYNC_GAME, &GS::Receive_SyncGameData>;
using Execute_SC_GOSTOP_RST_SHAKE = GatedCommand<SC_GOSTOP_RST_SHAKE, &GS::Receive_Shake>;
using Execute_SC_GOSTOP_ASK_CHOOSE_KUKSSANG =
    GatedCommand<SC_GOSTOP_ASK_CHOOSE_KUKSSANG, &GS::Receive_Ask_Choose_Kukssang>;
using Execute_SC_GOSTOP_RST_CHOOSE_KUKSSANG = GatedCommand<SC_GOSTOP_RST_CHOOSE_KUKSSANG, &GS::Receive_Choose_Kukssang>;
using Execute_SC_GOSTOP_AUTO_PLAY_STATUS = GatedCommand<SC_GOSTOP_AUTO_PLAY_STATUS, &GS::Receive_Auto_Play_Status>;
using Execute_SC_GOSTOP_RST_FIRST_FUCK = GatedCommand<SC_GOSTOP_RST_FIRST_FUCK, &GS::Receive_First_Fuck>;
using Execute_SC_GOSTOP_ASK_CHOOSE_CHONGTONG =
    GatedCommand<SC_GOSTOP_ASK_CHOOSE_CHONGTONG, &GS::Receive_Ask_Choose_Chongtong>;
using Execute_SC_GS_RST_EMOTICON = GatedCommand<SC_GS_RST_EMOTICON, &GS::Receive_Emoticon>;
using Execute_SC_GOSTOP_MISSION_START = GatedCommand<SC_GOSTOP_MISSION_START, &GS::Receive_Mission_Start>;
using Execute_SC_GOSTOP_MISSION_UPDATE = GatedCommand<SC_GOSTOP_MISSION_UPDATE, &GS::Receive_Mission_Update>;
using Execute_SC_GOSTOP_RST_CHOOSE_CHONGTONG =
    GatedCommand<SC_GOSTOP_RST_CHOOSE_CHONGTONG, &GS::Receive_Choose_Chongtong>;
using Execute_SC_GOSTOP_RST_OUT_RESERVE = GatedCommand<SC_GOSTOP_RST_OUT_RESERVE, &GS::Receive_OUT_Reserved>;

}  // namespace

// Message 15 has no record: having no route, its frame is dropped.
RouteTable gostopRoutes() {
    // The list has thirty commands against the thirty-one members of GOSTOP_MSG_S2C, the gap being
    // ADD_HAND_CARD. Leaving an alias out still compiles, but its reply then has no route and is
    // dropped in the same way. SC_GOSTOP_SYNC has to stay an ungated Command, because behind the
    // gate it would wait for the very sync that it brings. SC_GOSTOP_SYNC_GAME, which restores a
    // game in progress, is gated, so the seats are known before the game state is applied to them.
    return routesOf<
        Execute_SC_GOSTOP_SYNC, Execute_SC_GOSTOP_RST_LEAVE_TABLE, Execute_SC_GOSTOP_JOIN_PLAYER,
        Execute_SC_GOSTOP_ASK_START_GAME, Execute_SC_GOSTOP_START_GAME, Execute_SC_GOSTOP_ASK_CHOOSE_CARD,
        Execute_SC_GOSTOP_RST_CHOOSE_FIRST, Execute_SC_GOSTOP_FIRST_ACTION, Execute_SC_GOSTOP_ASK_DRAW_CARD,
        Execute_SC_GOSTOP_RST_DRAW_CARD, Execute_SC_GOSTOP_ASK_CHOOSE_GO_STOP, Execute_SC_GOSTOP_RST_CHOOSE_GO_STOP,
        Execute_SC_GOSTOP_ASK_CHOOSE_CARD_TWO, Execute_SC_GOSTOP_RST_CHOOSE_CARD_TWO, Execute_SC_GOSTOP_GAME_RESULT,
        Execute_SC_GOSTOP_LEAVE_PLAYER, Execute_SC_GOSTOP_RST_DRAW_CARD_BONUS, Execute_SC_GS_CANCEL_START,
        Execute_SC_GOSTOP_SYNC_GAME, Execute_SC_GOSTOP_RST_SHAKE, Execute_SC_GOSTOP_ASK_CHOOSE_KUKSSANG,
        Execute_SC_GOSTOP_RST_CHOOSE_KUKSSANG, Execute_SC_GOSTOP_AUTO_PLAY_STATUS, Execute_SC_GOSTOP_RST_FIRST_FUCK,
        Execute_SC_GOSTOP_ASK_CHOOSE_CHONGTONG, Execute_SC_GS_RST_EMOTICON, Execute_SC_GOSTOP_MISSION_START,
        Execute_SC_GOSTOP_MISSION_UPDATE, Execute_SC_GOSTOP_RST_CHOOSE_CHONGTONG, Execute_SC_GOSTOP_RST_OUT_RESERVE>();
}

}  // namespace zelk
