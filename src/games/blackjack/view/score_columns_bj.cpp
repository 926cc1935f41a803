/*
 * Draws one column for each round and keeps the columns in a map by game index, which serves both
 * to find a round again and to order the grid. Refreshing with a list rebuilds all of them, while
 * refreshing with one round touches only its own column. Both ways end in Reposition.
 */
#include "games/blackjack/view/score_columns_bj.h"

#include "foundation/enums/enum_numbers.h"
#include "ui/grid.h"
#include "ui/scroll_view.h"

namespace zelk {
namespace {

// By ScoreMark_BJ.
constexpr std::array kMarkSprites{"blackjack", "win", "push", "lose", "bust"};

void showDealer(const ui::Layout& cell, uint8_t score) {
    const bool isBlackjack = score == GAME_HISTORY_BJ::kBlackjack;
    cell.setSprite("Type_", isBlackjack ? "blackjack" : "total");
    cell.setText("Label_Number_", isBlackjack ? "" : std::to_string(score));
}

void showSeat(const ui::Layout& cell, ScoreMark_BJ mark) {
    // None has no name in kMarkSprites, so it hides the sprite and must not reach the lookup.
    cell.show("Type_", mark != ScoreMark_BJ::None);
    if (mark != ScoreMark_BJ::None) cell.setSprite("Type_", kMarkSprites.at(toInt(mark)));
}

}  // namespace

void ScoreColumns_BJ::awake() {
    view_ = ui::Layout::load(node(), "blackjack/score_columns");
}

void ScoreColumns_BJ::Clear() {
    Refresh(ScoreInfoList_BJ{});
}

void ScoreColumns_BJ::Refresh(const ScoreInfoList_BJ& rounds) {
    // The map refers to the nodes destroyed on the next line, so both are emptied together.
    columns_.clear();
    view_.node("Grid_List_").destroyChildren();
    for (const auto& [index, round] : rounds) Set(round);
    Reposition();
}

void ScoreColumns_BJ::Refresh(const ScoreInfo_BJ& round) {
    Set(round);
    Reposition();
}

void ScoreColumns_BJ::Reposition() {
    int place = 0;
    // The map is sorted by game index, so a late round still finds its place: 6 goes between 5 and
    // 7.
    for (const auto& [index, column] : columns_) column.root().setSiblingIndex(place++);
    view_.find<ui::Grid>("Grid_List_")->reposition();
    view_.find<ui::ScrollView>("UIScrollView_")->scrollToEnd();
}

void ScoreColumns_BJ::Set(const ScoreInfo_BJ& round) {
    const auto [entry, isNew] = columns_.try_emplace(round.GameIndex_);
    ui::Layout& column = entry->second;
    // A round drawn before keeps its column and is only filled in again.
    if (isNew) column = view_.instantiate("ScoreListItem_BJ", view_.node("Grid_List_"));

    column.setText("Label_Round", std::to_string(round.GameIndex_));
    showDealer(column.at("ScoreData_BJ_0"), round.Dealer_);
    showSeat(column.at("ScoreData_BJ_1"), scoreMarkOf(round.Dealer_, round.Player_1_));
    showSeat(column.at("ScoreData_BJ_2"), scoreMarkOf(round.Dealer_, round.Player_2_));
    showSeat(column.at("ScoreData_BJ_3"), scoreMarkOf(round.Dealer_, round.Player_3_));
}

}  // namespace zelk
