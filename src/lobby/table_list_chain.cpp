/*
 * Fetches the rooms and tables of one game at a time and moves the player on when they are in.
 * requestRooms() starts the chain, room records are stored as they come, their end record asks for
 * the table list, and the end of that list runs finishChain(), which makes the game current.
 * Go-Stop is shorter: the end of its rooms finishes the chain. If the server reports a game
 * closed, the next one in kGames is tried. The handlers share their state through the singletons.
 */
#include "lobby/table_list_chain.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "foundation/enums/game_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/etc/manager_etc.h"
#include "lobby/lobby_event_receiver.h"
#include "lobby/model/room_info_manager.h"
#include "lobby/model/table_list_manager.h"
#include "lobby/navi_manager_manager.h"
#include "lobby/protocol/lobby_records.h"
#include "net/command.h"

namespace zelk {
namespace {

constexpr uint8_t kAllRooms = 0;

// The order in which games are tried when one is closed.
constexpr std::array kGames{GAME_TYPE::BACCARAT, GAME_TYPE::BLACKJACK, GAME_TYPE::POKER,
                            GAME_TYPE::BADUGI,   GAME_TYPE::HOLDEM,    GAME_TYPE::GOSTOP};

// Closed games met since a chain last finished. Each answer arrives in a call of its own, so the
// count has to be kept between them.
struct ClosedGames : BaseSingleton<ClosedGames> {
    size_t inARow = 0;
};

// Baccarat goes by the default. Go-Stop does not come here: requestTables() sends it to
// requestRooms(), and its end record does not ask for a list.
void requestTableList(GAME_TYPE game) {
    switch (game) {
        case GAME_TYPE::BLACKJACK: SendFunctions::BJ_Req_CurTableList(kAllRooms); break;
        case GAME_TYPE::POKER: SendFunctions::PK_Req_CurTableList(kAllRooms); break;
        case GAME_TYPE::BADUGI: SendFunctions::BD_Req_CurTableList(kAllRooms); break;
        case GAME_TYPE::HOLDEM: SendFunctions::HD_Req_CurTableList(kAllRooms); break;
        default: SendFunctions::Req_CurTableList(kAllRooms); break;
    }
}

template <class Record, auto Add>
void storeRooms(const Record& record) {
    // Only the first Count_ slots are read. `Add` is the RoomInfoManager method for the game, so
    // one template serves them all.
    for (const auto& room : firstEntries(record.Count_, record.TableInfoArray_))
        (RoomInfoManager::Instance().*Add)(room);
}

void storeGoStopRooms(const SC_GOSTOP_RST_TABLE_INFO& record) {
    // The other games ask for their list at the end of the rooms. Go-Stop's end record is bound to
    // finishChain(), so the request goes out here, with each room record.
    SendFunctions::GS_Req_CurTableList();
    // Kept whole beside the single rooms; a later record replaces it.
    RoomInfoManager::Instance().SC_GOSTOP_RST_TABLE_INFO_ = record;
    storeRooms<SC_GOSTOP_RST_TABLE_INFO, &RoomInfoManager::AddRoomInfo_GS>(record);
}

template <GAME_TYPE Game>
void onRoomsEnd() {
    // Goes by the game whose rooms have ended, not by the player's current one, which can be
    // different by now.
    requestTableList(Game);
}

// The lobby's record of a table, with as much as that kind of list tells.
template <class Table, class Entry>
Table tableFrom(const Entry& entry) {
    // The first fields are common to all lists. The rest are copied only where the types have
    // them, which is settled at compile time; a table whose list lacks one keeps its default.
    Table table;
    table.TableIndex_ = entry.TableIndex_;
    table.RoomType_ = entry.TableType_;
    table.PlayerCount_ = entry.UserCount_;
    table.SpeedType_ = static_cast<uint8_t>(entry.SpeedType_);
    // OpenType_ stands for the pair: a table that has it needs an entry with both OpenType_ and
    // Super6_, or this does not compile.
    if constexpr (requires { table.OpenType_; }) {
        table.OpenType_ = entry.OpenType_;
        table.Super6_ = entry.Super6_;
    }
    // Here and in the next line it is the entry that is tested, so a list that carries the value
    // needs a table with a field for it.
    if constexpr (requires { entry.BetLimit_; }) table.BetLimit_ = entry.BetLimit_;
    if constexpr (requires { entry.currency(); }) table.RewardType_ = entry.currency();
    if constexpr (requires { table.Player_; }) table.Player_ = static_cast<uint8_t>(entry.places());
    return table;
}

// `Add` is typed in full, so a table type and an add method that do not match fail to compile.
template <class Record, class Table, void (TableListManager::*Add)(const Table&)>
void storeTables(const Record& record) {
    for (const auto& entry : record.entries()) (TableListManager::Instance().*Add)(tableFrom<Table>(entry));
}

void storeOldPokerTables(const SC_PK_RST_CUR_TABLE_LIST& record) {
    log::warning("Execute_SC_PK_RST_CUR_TABLE_LIST 예전");
    log::info("Execute_SC_PK_RST_CUR_TABLE_LIST count:{} tableType:{}", record.Count_,
              record.TableListArray_[0].TableType_);
    // Converted and stored just as the new poker list is; only the logging differs.
    storeTables<SC_PK_RST_CUR_TABLE_LIST, TableDataInfo_PK, &TableListManager::AddTable_PK>(record);
}

void storeOldHoldemTables(const SC_HD_RST_CUR_TABLE_LIST& record) {
    log::warning("안씀!!!");
    storeTables<SC_HD_RST_CUR_TABLE_LIST, TableDataInfo_HD, &TableListManager::AddTable_HD>(record);
}

// The second room, for a player who can afford it.
void preselectBaccaratRoom() {
    auto& user = UserInfoManager::Instance();
    const TABLE_INFO* second = RoomInfoManager::Instance().GetTableInfo_BC(2);
    // If the second room asks for 1000, then 1000 chips select room 2 and 999 select room 1.
    // Without a known second room it is 1 as well.
    user.SelectTableType_ = second && user.BC_Chip_() >= second->MinMoney_ ? 2 : 1;
}

// Empty while the lobby is not what the player sees.
Ref<LobbyEventReceiver> shownLobby() {
    // The scene decides, even if a lobby instance exists. Callers test the result before using it.
    if (UserInfoManager::Instance().SCENE_INDEX_ != SCENE_INDEX::LOBBY) return {};
    return LobbyEventReceiver::GetInst();
}

// The last step of the chain. From the intro it leads into the lobby, and in the lobby it switches
// the game on show. In any other scene the lists are stored and the game is set, but nothing
// moves.
void finishChain(GAME_TYPE game) {
    auto& user = UserInfoManager::Instance();
    // Set before the scene or the lobby changes, so that both find the new game current.
    user.Set_GAME_TYPE(game);
    // A finished chain ends the run of closed games.
    ClosedGames::Instance().inARow = 0;

    if (user.SCENE_INDEX_ == SCENE_INDEX::INTRO) {
        // Done only on the way in from the intro; a change of game inside the lobby leaves the
        // selected room alone.
        if (game == GAME_TYPE::BACCARAT) preselectBaccaratRoom();
        NaviManagerManager::GetInst()->GotoLobby();
    } else if (const auto lobby = shownLobby()) {
        PopupManager::GetInst()->OnOffWaitCircle(false);
        lobby->ChangeGame(game);
        NaviManagerManager::GetInst()->MoveToUp();
    }
}

template <GAME_TYPE Game>
void onTablesEnd() {
    finishChain(Game);
}

GAME_TYPE gameAfter(GAME_TYPE game) {
    const auto* found = std::ranges::find(kGames, game);
    // Wraps round: HOLDEM gives GOSTOP, and GOSTOP gives BACCARAT. A game that is not in kGames
    // also gives BACCARAT. Both tests come before `found + 1`, which would otherwise step past the
    // last entry.
    return found == kGames.end() || game == kGames.back() ? kGames.front() : *(found + 1);
}

void onGameOpenOrClosed(const SC_RST_GAME_TABLE_INFO& record) {
    const auto popups = PopupManager::GetInst();
    popups->OnOffWaitCircle(false);
    log::warning("Execute_SC_RST_GAME_TABLE_INFO.Result_:{}", record.Result_);
    // An open game needs nothing more here; its room records carry the chain on.
    if (record.Result_ == 0) return;

    tell(STRING_NUMBER::OPEN_SOON);
    auto& user = UserInfoManager::Instance();
    size_t& closed = ClosedGames::Instance().inARow;
    // Counted before the comparison, so five closed games in a row each lead to another try and
    // the sixth ends the search. Starting from POKER, the tries are BADUGI, HOLDEM, GOSTOP,
    // BACCARAT and BLACKJACK.
    if (++closed < kGames.size()) {
        // Changed before the request, because the next refusal names no game and goes on from the
        // current one.
        user.Set_GAME_TYPE(gameAfter(user.GAME_TYPE_()));
        requestRooms(user.GAME_TYPE_());
        return;
    }
    // Every game is closed. The rest of the lobby is still worth having.
    closed = 0;
    // The count is back at zero, so a later request gets a full round again. Outside the intro the
    // player stays in the same scene.
    if (user.SCENE_INDEX_ == SCENE_INDEX::INTRO) NaviManagerManager::GetInst()->GotoLobby();
}

void onPlayerCount(const SC_TABLE_CHANGE_INFO& record) {
    if (!LobbyEventReceiver::IsLoaded()) return;
    // The record names no game, so its index is looked up among the tables of the current one.
    const GAME_TYPE game = UserInfoManager::Instance().GAME_TYPE_();
    ListedTable* table = TableListManager::Instance().findTable(game, record.TableIndex_);
    // A table that is not in the stored list is passed over.
    if (!table) return;

    table->PlayerCount_ = record.UserCount_;
    // The count is stored whenever the lobby is loaded; the redraw also needs it to be the current
    // scene.
    if (const auto lobby = shownLobby()) lobby->refreshTable(game, record.TableIndex_);
}

void onGoStopPlayerCounts(const SC_GOSTOP_TABLE_USER_COUNT& record) {
    // Stored first, since the refresh below takes no argument and is not handed the counts.
    Manager_ETC::Instance().SC_GOSTOP_TABLE_USER_COUNT_ = record;
    if (const auto lobby = shownLobby()) lobby->PokerGroupTable_UserCount();
}

// This alias and the three after it make a Command type from a record and a handler template, so a
// game with the usual chain needs no handlers of its own.
template <class Record, auto Add>
using RoomsCommand = Command<Record, &storeRooms<Record, Add>>;
template <class Record, GAME_TYPE Game>
using RoomsEndCommand = Command<Record, &onRoomsEnd<Game>>;
template <class Record, class Table, auto Add>
using TablesCommand = Command<Record, &storeTables<Record, Table, Add>>;
// Serves every game's last step, including the end of Go-Stop's rooms.
template <class Record, GAME_TYPE Game>
using TablesEndCommand = Command<Record, &onTablesEnd<Game>>;

using Execute_SC_RST_TABLE_INFO = RoomsCommand<SC_RST_TABLE_INFO, &RoomInfoManager::AddRoomInfo_BC>;
using Execute_SC_RST_TABLE_INFO_FINISH = RoomsEndCommand<SC_RST_TABLE_INFO_FINISH, GAME_TYPE::BACCARAT>;
using Execute_SC_RST_CUR_TABLE_LIST =
    TablesCommand<SC_RST_CUR_TABLE_LIST, TableDataInfo, &TableListManager::AddTable_BC>;
using Execute_SC_RST_CUR_TABLE_LIST_FINISH = TablesEndCommand<SC_RST_CUR_TABLE_LIST_FINISH, GAME_TYPE::BACCARAT>;

using Execute_SC_BJ_RST_TABLE_INFO = RoomsCommand<SC_BJ_RST_TABLE_INFO, &RoomInfoManager::AddRoomInfo_BJ>;
using Execute_SC_BJ_RST_TABLE_INFO_FINISH = RoomsEndCommand<SC_BJ_RST_TABLE_INFO_FINISH, GAME_TYPE::BLACKJACK>;
using Execute_SC_BJ_RST_CUR_TABLE_LIST =
    TablesCommand<SC_BJ_RST_CUR_TABLE_LIST, TableDataInfo_BJ, &TableListManager::AddTable_BJ>;
using Execute_SC_BJ_RST_CUR_TABLE_LIST_FINISH = TablesEndCommand<SC_BJ_RST_CUR_TABLE_LIST_FINISH, GAME_TYPE::BLACKJACK>;

using Execute_SC_PK_RST_TABLE_INFO = RoomsCommand<SC_PK_RST_TABLE_INFO, &RoomInfoManager::AddRoomInfo_PK>;
using Execute_SC_PK_RST_TABLE_INFO_FINISH = RoomsEndCommand<SC_PK_RST_TABLE_INFO_FINISH, GAME_TYPE::POKER>;
using Execute_SC_PK_RST_CUR_TABLE_LIST = Command<SC_PK_RST_CUR_TABLE_LIST, &storeOldPokerTables>;
using Execute_SC_PK_RST_CUR_TABLE_LIST_NEW =
    TablesCommand<SC_PK_RST_CUR_TABLE_LIST_NEW, TableDataInfo_PK, &TableListManager::AddTable_PK>;
using Execute_SC_PK_RST_CUR_TABLE_LIST_FINISH = TablesEndCommand<SC_PK_RST_CUR_TABLE_LIST_FINISH, GAME_TYPE::POKER>;

using Execute_SC_BD_RST_TABLE_INFO = RoomsCommand<SC_BD_RST_TABLE_INFO, &RoomInfoManager::AddRoomInfo_BD>;
using Execute_SC_BD_RST_TABLE_INFO_FINISH = RoomsEndCommand<SC_BD_RST_TABLE_INFO_FINISH, GAME_TYPE::BADUGI>;
using Execute_SC_BD_RST_CUR_TABLE_LIST =
    TablesCommand<SC_BD_RST_CUR_TABLE_LIST, TableDataInfo_BD, &TableListManager::AddTable_BD>;
using Execute_SC_BD_RST_CUR_TABLE_LIST_FINISH = TablesEndCommand<SC_BD_RST_CUR_TABLE_LIST_FINISH, GAME_TYPE::BADUGI>;

using Execute_SC_HD_RST_TABLE_INFO = RoomsCommand<SC_HD_RST_TABLE_INFO, &RoomInfoManager::AddRoomInfo_HD>;
using Execute_SC_HD_RST_TABLE_INFO_FINISH = RoomsEndCommand<SC_HD_RST_TABLE_INFO_FINISH, GAME_TYPE::HOLDEM>;
using Execute_SC_HD_RST_CUR_TABLE_LIST = Command<SC_HD_RST_CUR_TABLE_LIST, &storeOldHoldemTables>;
using Execute_SC_HD_RST_CUR_TABLE_LIST_NEW =
    TablesCommand<SC_HD_RST_CUR_TABLE_LIST_NEW, TableDataInfo_HD, &TableListManager::AddTable_HD>;
using Execute_SC_HD_RST_CUR_TABLE_LIST_FINISH = TablesEndCommand<SC_HD_RST_CUR_TABLE_LIST_FINISH, GAME_TYPE::HOLDEM>;

using Execute_SC_GOSTOP_RST_TABLE_INFO = Command<SC_GOSTOP_RST_TABLE_INFO, &storeGoStopRooms>;
using Execute_SC_GOSTOP_RST_TABLE_INFO_FINISH = TablesEndCommand<SC_GOSTOP_RST_TABLE_INFO_FINISH, GAME_TYPE::GOSTOP>;
using Execute_SC_GOSTOP_TABLE_USER_COUNT = Command<SC_GOSTOP_TABLE_USER_COUNT, &onGoStopPlayerCounts>;

using Execute_SC_RST_GAME_TABLE_INFO = Command<SC_RST_GAME_TABLE_INFO, &onGameOpenOrClosed>;
using Execute_SC_TABLE_CHANGE_INFO = Command<SC_TABLE_CHANGE_INFO, &onPlayerCount>;

}  // namespace

// Starts a chain from the beginning. The answers go to the handlers above, and nothing is returned
// to the caller.
void requestRooms(GAME_TYPE game) {
    switch (game) {
        case GAME_TYPE::BLACKJACK: SendFunctions::BJ_Req_TableInfo(); break;
        case GAME_TYPE::POKER: SendFunctions::PK_Req_TableInfo(); break;
        case GAME_TYPE::BADUGI: SendFunctions::BD_Req_TableInfo(); break;
        case GAME_TYPE::HOLDEM: SendFunctions::HD_Req_TableInfo(); break;
        case GAME_TYPE::GOSTOP: SendFunctions::GS_Req_TableInfo(); break;
        default: SendFunctions::Req_TableInfo(); break;
    }
}

void requestTables(GAME_TYPE game) {
    // Solo blackjack uses the rooms and tables of BLACKJACK. Mapped first, so that the test and
    // both requests see the same game.
    if (game == GAME_TYPE::BLACKJACK_SOLO) game = GAME_TYPE::BLACKJACK;
    // With the rooms known, the chain can start at its second step. Go-Stop has to start with its
    // rooms every time, as only their end record finishes its chain.
    if (game != GAME_TYPE::GOSTOP && RoomInfoManager::Instance().knowsRooms(game)) {
        requestTableList(game);
    } else {
        requestRooms(game);
    }
}

// Bound to the old notice list, whose arrival thus starts a chain for the current game.
void SendFunctions::Send_Init_TableInfo() {
    requestRooms(UserInfoManager::Instance().GAME_TYPE_());
}

RouteTable tableListRoutes() {
    // A new command has to be added here as well as declared above, or its record is not routed.
    return routesOf<
        Execute_SC_RST_TABLE_INFO, Execute_SC_RST_TABLE_INFO_FINISH, Execute_SC_RST_CUR_TABLE_LIST,
        Execute_SC_RST_CUR_TABLE_LIST_FINISH, Execute_SC_BJ_RST_TABLE_INFO, Execute_SC_BJ_RST_TABLE_INFO_FINISH,
        Execute_SC_BJ_RST_CUR_TABLE_LIST, Execute_SC_BJ_RST_CUR_TABLE_LIST_FINISH, Execute_SC_PK_RST_TABLE_INFO,
        Execute_SC_PK_RST_TABLE_INFO_FINISH, Execute_SC_PK_RST_CUR_TABLE_LIST, Execute_SC_PK_RST_CUR_TABLE_LIST_NEW,
        Execute_SC_PK_RST_CUR_TABLE_LIST_FINISH, Execute_SC_BD_RST_TABLE_INFO, Execute_SC_BD_RST_TABLE_INFO_FINISH,
        Execute_SC_BD_RST_CUR_TABLE_LIST, Execute_SC_BD_RST_CUR_TABLE_LIST_FINISH, Execute_SC_HD_RST_TABLE_INFO,
        Execute_SC_HD_RST_TABLE_INFO_FINISH, Execute_SC_HD_RST_CUR_TABLE_LIST, Execute_SC_HD_RST_CUR_TABLE_LIST_NEW,
        Execute_SC_HD_RST_CUR_TABLE_LIST_FINISH, Execute_SC_GOSTOP_RST_TABLE_INFO,
        Execute_SC_GOSTOP_RST_TABLE_INFO_FINISH, Execute_SC_GOSTOP_TABLE_USER_COUNT, Execute_SC_RST_GAME_TABLE_INFO,
        Execute_SC_TABLE_CHANGE_INFO>();
}

}  // namespace zelk
