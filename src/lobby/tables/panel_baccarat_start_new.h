#pragma once

#include "foundation/popup/shared_window.h"
#include "games/baccarat/protocol/baccarat_types.h"
#include "lobby/tables/table_start_panel.h"

namespace zelk {

class ShoeRoads;
struct SC_RST_SCOREBOARD;

// A Baccarat table's roads, seen from the lobby.
class Panel_Baccarat_Start_NEW : public TableStartPanel {
public:
    static constexpr WindowTraits kWindow{"Panel_Baccarat_Start_NEW_", WindowKind::FullScreen, WindowHome::Scene};

    Panel_Baccarat_Start_NEW() : TableStartPanel("rooms/panel_baccarat_start_new") {}

    void Sync(const SC_RST_SCOREBOARD& record);
    // The shoe of the table that the panel shows, as the server last told it.
    const SCORE_BOARD_ARRAY& scoreBoard() const { return ScoreBoard_; }

private:
    void bind(const ui::Layout& view) override;
    void onOpened() override;
    void onClosed() override;

    Ref<ShoeRoads> roads_;
    SCORE_BOARD_ARRAY ScoreBoard_{};
};

}  // namespace zelk
