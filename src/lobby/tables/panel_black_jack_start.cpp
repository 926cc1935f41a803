/*
 * Feeds the server's Blackjack score record to the columns on the board: bind creates them,
 * onOpened empties them, and Sync fills them from the dealer and player histories.
 */
#include "lobby/tables/panel_black_jack_start.h"

#include "games/blackjack/protocol/blackjack_lobby_records.h"
#include "games/blackjack/view/score_columns_bj.h"

namespace zelk {

void Panel_BlackJack_Start::Sync(const SC_RST_SCOREBOARD_BJ& record) {
    columns_->Refresh(scoreColumnsOf(record.History_Dealer_, record.History_Player_));
}

void Panel_BlackJack_Start::bind(const ui::Layout& view) {
    TableStartPanel::bind(view);
    columns_ = view.node("Board").add<ScoreColumns_BJ>();
}

void Panel_BlackJack_Start::onOpened() {
    columns_->Clear();
}

}  // namespace zelk
