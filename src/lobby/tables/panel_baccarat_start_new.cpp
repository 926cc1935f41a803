#include "lobby/tables/panel_baccarat_start_new.h"

#include "foundation/sounds/sound_manager.h"
#include "games/baccarat/protocol/baccarat_lobby_records.h"
#include "games/baccarat/view/shoe_roads.h"

namespace zelk {

void Panel_Baccarat_Start_NEW::Sync(const SC_RST_SCOREBOARD& record) {
    ScoreBoard_ = record.ScoreBoard_;
    roads_->Sync(ScoreBoard_);
}

void Panel_Baccarat_Start_NEW::bind(const ui::Layout& view) {
    TableStartPanel::bind(view);
    roads_ = view.node("Board").add<ShoeRoads>();
    // The server's reply holds the shoe's results but not its place in the shoe: a count would be made up.
    roads_->hideCardCount();
}

void Panel_Baccarat_Start_NEW::onOpened() {
    roads_->Init();
    playSound(SOUND_NUMBER::SCORE_BOARD_OPEN);
}

void Panel_Baccarat_Start_NEW::onClosed() {
    roads_->Old_Clear();
    playSound(SOUND_NUMBER::SCORE_BOARD_OPEN);
}

}  // namespace zelk
