/*
 * Lets the player set the order in which fast join tries the rooms of the current poker game. Show
 * loads the saved ranks; the edit button clears them, each tap on a row gives the next number, and
 * a second press on the button saves them. The rows are redrawn from the ranks after each step.
 */
#include "lobby/tables/panel_fast_join_hd_set.h"

#include <fmt/format.h>

#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/tables/room_catalog.h"

namespace zelk {
namespace {

constexpr float kNoticeSeconds = 2;

void notify(STRING_NUMBER text) {
    PopupManager::GetInst()->ShowRisingNotice(tr(text), kNoticeSeconds, false);
}

}  // namespace

void Panel_FastJoin_HD_Set::Show() {
    game_ = UserInfoManager::Instance().GAME_TYPE_();
    if (!isPokerGame(game_)) return;
    ranks_ = loadFastJoinRanks(game_, roomCount(game_));
    IsEditMode = false;
    open();
}

void Panel_FastJoin_HD_Set::bind(const ui::Layout& view) {
    for (int row = 0; row < MAXNUM_TABLETYPE; ++row) {
        view.onClick(fmt::format("TableType_{}", row), this, [this, row] { OnBTN_TableType(row); });
    }
    view.onClick("BTN_OrderEdit", this, &Panel_FastJoin_HD_Set::OnBTN_TableType_OrderEdit);
}

void Panel_FastJoin_HD_Set::refresh() {
    view().setText("Label_TableType_OrderEdit_",
                   tr(IsEditMode ? STRING_NUMBER::WORD_DECISION : STRING_NUMBER::WORD_CHANGE_LOSS_LIMIT));
    for (int row = 0; row < MAXNUM_TABLETYPE; ++row) {
        const ui::Layout line = view().at(fmt::format("TableType_{}", row));
        line.root().setActive(row < std::ssize(ranks_));
        if (row >= std::ssize(ranks_)) continue;

        // Rows count from 0 and rooms from 1, so row 0 shows room 1.
        const std::optional<RoomSummary> room = findRoom(game_, row + 1);
        line.setText("Label_TableType_", room ? stakeText(room->stake) : "");
        line.setText("Label_TableOrder_", rankText(ranks_[row]));
    }
}

std::string Panel_FastJoin_HD_Set::rankText(int rank) const {
    if (rank > 0) return std::to_string(rank);
    return IsEditMode ? tr(STRING_NUMBER::WORD_CLICK) : "-";
}

void Panel_FastJoin_HD_Set::OnBTN_TableType(int row) {
    // A row that already has a number is skipped, so a second tap neither changes it nor uses up a
    // number.
    if (!IsEditMode || ranks_.at(row) > 0) return;
    // With three rooms, taps on row 2 and then row 0 give the ranks 2, 0, 1.
    ranks_[row] = ++NowEditCnt;
    refresh();
}

void Panel_FastJoin_HD_Set::OnBTN_TableType_OrderEdit() {
    if (!IsEditMode) {
        IsEditMode = true;
        NowEditCnt = 0;
        ranks_.assign(ranks_.size(), 0);
    } else if (NowEditCnt > 0) {
        // One tap is enough to save. Rooms that were not tapped keep 0 and then show a dash.
        IsEditMode = false;
        saveFastJoinRanks(game_, ranks_);
        notify(STRING_NUMBER::CHANGE_SUCCESS);
    } else {
        notify(STRING_NUMBER::FINISH_SEARCH_ORDER);
    }
    refresh();
}

}  // namespace zelk
