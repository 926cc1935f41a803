/*
 * Runs the window around the table list: it preselects a room the player can afford, passes button
 * presses to the list body, and covers rooms that cost too much. ChangeGame sets the room, the
 * affordable count and the game before Show, which builds the list from them. After that the
 * body's roomSelected signal keeps the limit panel in step with the tab.
 */
#include "lobby/tables/table_list_window.h"

#include "foundation/const_functions.h"
#include "foundation/enums/game_type.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/tables/room_catalog.h"
#include "lobby/tables/table_entry.h"
#include "lobby/tables/table_list_body.h"
#include "social/buddy_manager.h"

namespace zelk {

// Goes by how many rooms are affordable: 3 selects room 2, and 5 selects room 4.
int TableListWindow::GetAutoSelectTable(int pPossibleTableCnt) {
    switch (pPossibleTableCnt) {
        case 2:
        case 3: return 2;
        case 4: return 3;
        case 5: return 4;
        default: return 1;
    }
}

void TableListWindow::bind(const ui::Layout& view) {
    LobbyTableList_ = addBody(content());
    LobbyTableList_->roomSelected.connect(this, &TableListWindow::Set_Panel_LimitBlock);

    const auto forward = [&](std::string_view button, void (TableListBody::*handler)()) {
        // The inner lambda copies handler, because it runs long after bind has returned. Presses
        // are dropped while the door shows, so a second one cannot start another entry.
        view.onClick(button, this, [this, handler] {
            if (!isDoorShowing()) std::invoke(handler, *LobbyTableList_);
        });
    };
    forward("BTN_StartGame", &TableListBody::OnBTN_StartGame);
    forward("BTN_RoomStart_Solo_", &TableListBody::OnBTN_StartGame_Solo);
    forward("BTN_FastJoin_HD_", &TableListBody::OnBTN_FastJoin_HD);
    forward("BTN_FastJoin_HD_Set_", &TableListBody::OnBTN_FastJoin_HD_Set);
    view.onClick("BTN_Lobby", this, &TableListWindow::Hide);
    view.onClick("BTN_Leave", this, &TableListWindow::Hide);
}

void TableListWindow::ChangeGame(GAME_TYPE gametype) {
    preselectRoom(gametype);
    UserInfoManager::Instance().Set_GAME_TYPE(gametype);
    Show();
    BuddyManager::Instance().GoTo_GameRoom();
}

void TableListWindow::Show() {
    // Opening comes first, since the limit panel and ReLoadText do nothing while the window is
    // closed.
    open();
    LobbyTableList_->hideOptions();
    LobbyTableList_->RebuildList(UserInfoManager::Instance().GAME_TYPE_(), PossibleTableCnt);
    ReLoadText();
}

void TableListWindow::onClosed() {
    LobbyTableList_->hideOptions();
}

void TableListWindow::preselectRoom(GAME_TYPE game) {
    int highest = 1;
    PossibleTableCnt = 0;
    for (int type = 1; type <= roomCount(game); ++type) {
        const std::optional<RoomSummary> room = findRoom(game, type);
        // With minimums of 10, 100 and 1000 and a balance of 500, the count and highest both end
        // at 2.
        if (!room || balanceFor(game) < room->minimum) continue;
        ++PossibleTableCnt;
        highest = type;
    }
    // GOSTOP takes the dearest affordable room, and room 1 if there is none.
    UserInfoManager::Instance().SelectTableType_ =
        game == GAME_TYPE::GOSTOP ? highest : GetAutoSelectTable(PossibleTableCnt);
}

void TableListWindow::Set_Panel_LimitBlock() {
    if (!isOpen()) return;
    const auto& user = UserInfoManager::Instance();
    const GAME_TYPE game = user.GAME_TYPE_();
    const std::optional<RoomSummary> room = findRoom(game, user.SelectTableType_);
    const bool tooDear = room && balanceFor(game) < room->minimum;
    // The panel is also hidden when the room is unknown.
    view().show("Panel_Limit_Block_", tooDear);
    if (!tooDear) return;
    view().setText("Panel_Limit_Block_/Label_Limit_",
                   tr(STRING_NUMBER::NEED_MORE_CHIP_TOKEN, room->minimum, moneyWord(game)));
}

// Few rows are in sight, so all are drawn again.
void TableListWindow::RefreshTable(GAME_TYPE /*gametype*/, int /*TableIndex*/) {
    if (isOpen()) LobbyTableList_->RefreshTable();
}

void TableListWindow::ReLoadText() {
    if (!isOpen()) return;
    view().setText("Label_Game_", ConstFunctions::GetGameName(UserInfoManager::Instance().GAME_TYPE_()));
    PokerGroupTable_Refresh();
}

void TableListWindow::PokerGroupTable_Refresh() {
    if (!isOpen()) return;
    LobbyTableList_->RefreshTable();
    Set_Panel_LimitBlock();
}

}  // namespace zelk
