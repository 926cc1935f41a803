/*
 * Shows the stake levels of the banked game in play and asks the server for entry at the one
 * chosen. Select names only a level, and SelectTable checks the game and the money before it sends
 * the request. The labels are filled from the room catalog.
 */
#include "lobby/tables/panel_select_table.h"

#include <fmt/format.h>

#include "foundation/const_functions.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/user_info_manager.h"
#include "lobby/navi_manager_manager.h"
#include "lobby/tables/room_catalog.h"
#include "lobby/tables/table_entry.h"
#include "ui/label.h"
#include "ui/text/format.h"

namespace zelk {

void Panel_SelectTable::SelectTable(int MultiType, int MinMaxType, int TableIndex) {
    const GAME_TYPE game = UserInfoManager::Instance().GAME_TYPE_();
    if (!isBankedGame(game) || !checkMoney(game, MinMaxType)) return;
    // Turned on only after the checks, so a refused choice doesn't leave the circle on the screen.
    PopupManager::GetInst()->OnOffWaitCircle(true);
    EnterRequest{game, MultiType, MinMaxType, TableIndex}.send();
}

void Panel_SelectTable::bind(const ui::Layout& view) {
    Labels_ = view.findAll<ui::Label>("Labels_");
    for (int level = 1; level <= std::ssize(Labels_); ++level) {
        view.onClick(fmt::format("BTN_Level{}", level), this, [this, level] { Select(level); });
    }
    view.onClick("BTN_Exit", this, &Panel_SelectTable::OnBTN_Exit);
}

void Panel_SelectTable::refresh() {
    using ConstFunctions::GetChipsShortStringForMark;
    const GAME_TYPE game = UserInfoManager::Instance().GAME_TYPE_();
    for (int level = 1; level <= std::ssize(Labels_); ++level) {
        ui::Label& label = *Labels_[level - 1];
        // A level is the catalog's room number: level 1 is the first label and room 1. The other
        // games number their rooms the same way, hence the test.
        const std::optional<RoomSummary> room = isBankedGame(game) ? findRoom(game, level) : std::nullopt;
        // Switching the parent hides the whole entry of a level without a room, not just its text.
        label.node().parent()->setActive(room.has_value());
        if (!room) continue;
        label.setText(ui::format("MIN {0}\n MAX {1}", GetChipsShortStringForMark(room->stake),
                                 GetChipsShortStringForMark(room->maxBet)));
    }
}

void Panel_SelectTable::OnBTN_Exit() {
    Hide();
    const auto navigation = NaviManagerManager::GetInst();
    navigation->MoveToUp();
    navigation->startRoutine(navigation->ShowTitleInLobby());
}

}  // namespace zelk
