/*
 * Runs the classic form: a list of tables for each game in kLists, a strip of room tabs and a
 * separate panel for Go-Stop. RebuildList decides what is on screen and sets shownList_, to which
 * Select_Tab and RefreshTable then pass their calls. Table choice and fast join express what they
 * look for as a TableWish.
 */
#include "lobby/tables/lobby_table_list.h"

#include "foundation/const_values.h"
#include "foundation/enums/client_type.h"
#include "foundation/enums/game_type.h"
#include "lobby/tables/btn_tap_manager.h"
#include "lobby/tables/fast_join_order.h"
#include "lobby/tables/panel_holdem_room_option.h"
#include "lobby/tables/panel_table_list.h"
#include "lobby/tables/panel_table_list_gs.h"

namespace zelk {
namespace {

constexpr std::pair<GAME_TYPE, std::string_view> kLists[] = {{GAME_TYPE::BACCARAT, "Panel_TableList_BC_"},
                                                             {GAME_TYPE::BLACKJACK, "Panel_TableList_BJ_"},
                                                             {GAME_TYPE::POKER, "Panel_TableList_PK_"},
                                                             {GAME_TYPE::BADUGI, "Panel_TableList_BD_"},
                                                             {GAME_TYPE::HOLDEM, "Panel_TableList_HD_"}};

// Where this is false, Go-Stop takes the common path in RebuildList. It has no entry in kLists, so
// shownList_ is then empty.
bool listsGoStopRooms() {
    return ConstValues::IsKoreanEdition() || ConstValues::CLIENT_TYPE_ == CLIENT_TYPE::Drellon;
}

}  // namespace

void LobbyTableList::awake() {
    TableListBody::awake();
    BTN_Tap_Manager_ = view_.node("BTN_Tap_Manager_").add<BTN_Tap_Manager>();
    BTN_Tap_Manager_->roomPressed.connect(this, &LobbyTableList::Select_Tab);
    Panel_TableList_GS_ = view_.node("Panel_TableList_GS_").add<Panel_TableList_GS>();
    for (const auto& [game, name] : kLists) lists_[game] = view_.node(name).add<Panel_TableList>(game);
}

void LobbyTableList::RebuildList(GAME_TYPE gametype, int affordableRooms) {
    // Cleared first, so that a game without an entry in lists_ does not keep the list of the game
    // before.
    shownList_ = {};
    for (const auto& [game, list] : lists_) {
        list->node().setActive(game == gametype);
        if (game == gametype) shownList_ = list;
    }

    const bool goStop = gametype == GAME_TYPE::GOSTOP && listsGoStopRooms();
    view_.show("CasinoGroupTable_", !goStop);
    // Go-Stop ends here: TableListBody::RebuildList is not run and affordableRooms goes unused.
    if (goStop) return Panel_TableList_GS_->Show();
    Panel_TableList_GS_->Hide();
    TableListBody::RebuildList(gametype, affordableRooms);
}

void LobbyTableList::Select_Tab(int TableType) {
    if (shownList_) shownList_->ChangeGrid(TableType);
    TableListBody::Select_Tab(TableType);
}

void LobbyTableList::RefreshTable() {
    if (shownList_) shownList_->Refresh();
    Panel_TableList_GS_->Refresh();
}

std::optional<TableSummary> LobbyTableList::chooseHoldem(TableWish wish) const {
    // In token play the bet limit asked for is replaced by Any. The wish is a copy, so the
    // caller's own keeps its limit.
    if (playsWithTokens(GAME_TYPE::HOLDEM)) wish.limit = LimitKind::Any;
    return chooseTable(tablesOf(GAME_TYPE::HOLDEM), wish);
}

// This form reads the stored ranks as a list of rooms, and passes over empty tables.
bool LobbyTableList::fastJoin(GAME_TYPE game) {
    if (game != GAME_TYPE::HOLDEM) return false;
    const LimitKind limit = Panel_Holdem_RoomOption::Choice::Instance().BetLimit_;
    // The default ranks of three rooms are 3 2 1, so room 3 is tried first, then 2, then 1. The
    // first start that succeeds ends the search.
    for (const int roomType : loadFastJoinRanks(game, roomCount(game))) {
        if (Fast_StartGame_OR_Result(game, {.roomType = roomType, .limit = limit, .needsCompany = true})) return true;
    }
    return false;
}

}  // namespace zelk
