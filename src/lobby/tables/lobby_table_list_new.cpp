/*
 * Runs the current form, where a tap on a city both selects the room and starts the game. It also
 * settles which bet limits a search asks for and in which order fast join goes through the rooms.
 */
#include "lobby/tables/lobby_table_list_new.h"

#include "foundation/enums/game_type.h"
#include "lobby/tables/btn_tap_manager_new.h"
#include "lobby/tables/fast_join_order.h"
#include "lobby/tables/panel_holdem_room_option.h"

namespace zelk {

void LobbyTableList_NEW::awake() {
    TableListBody::awake();
    cities_ = view_.node("BTN_Tap_Manager_").add<BTN_Tap_Manager_NEW>();
    cities_->roomPressed.connect(this, &LobbyTableList_NEW::OnBTN_Select);
    // The same strip under two types: the base class holds it as room tabs, while cities_ gives
    // access to Refersh_UserCount.
    BTN_Tap_Manager_ = cities_;
}

void LobbyTableList_NEW::RefreshTable() {
    cities_->Refersh_UserCount();
}

void LobbyTableList_NEW::OnBTN_Select(int TableType) {
    // Selection comes first, because OnBTN_StartGame is not told the room.
    Select_Tab(TableType);
    OnBTN_StartGame();
}

std::optional<TableSummary> LobbyTableList_NEW::chooseHoldem(TableWish wish) const {
    // Here "no limit" means that the player does not mind.
    if (wish.limit == LimitKind::Unlimited) wish.limit = LimitKind::Any;
    return chooseHoldemTable(tablesOf(GAME_TYPE::HOLDEM), wish);
}

LimitKind LobbyTableList_NEW::retryLimits(GAME_TYPE game) const {
    return game == GAME_TYPE::HOLDEM ? Panel_Holdem_RoomOption::Choice::Instance().BetLimit_ : permittedLimits(game);
}

// A table with players, in any room, comes before an empty one.
bool LobbyTableList_NEW::fastJoin(GAME_TYPE game) {
    const FastJoinRanks ranks = loadFastJoinRanks(game, roomCount(game));
    for (const bool bNeedOtherPlayer : {true, false}) {
        for (int order = 0; order < std::ssize(ranks); ++order) {
            const int roomType = GetFastRunTableType_Order(ranks, order);
            const TableWish wish{
                .roomType = roomType, .limit = permittedLimits(game), .needsCompany = bNeedOtherPlayer};
            // A rank that no room holds gives room 0 and is skipped. With ranks 2 0 1 the rooms
            // tried are 3, then 1, first with company and then without.
            if (roomType > 0 && Fast_StartGame_OR_Result(game, wish)) return true;
        }
    }
    return false;
}

}  // namespace zelk
