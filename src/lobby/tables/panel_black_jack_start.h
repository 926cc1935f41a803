/*
 * Declares a table start panel that adds Blackjack score columns to what its base class shows.
 */
#pragma once

#include "foundation/popup/shared_window.h"
#include "lobby/tables/table_start_panel.h"

namespace zelk {

class ScoreColumns_BJ;
struct SC_RST_SCOREBOARD_BJ;

// A Blackjack table's rounds, seen from the lobby.
class Panel_BlackJack_Start : public TableStartPanel {
public:
    static constexpr WindowTraits kWindow{"Panel_BlackJack_Start_", WindowKind::FullScreen, WindowHome::Scene};

    Panel_BlackJack_Start() : TableStartPanel("rooms/panel_black_jack_start") {}

    void Sync(const SC_RST_SCOREBOARD_BJ& record);

private:
    void bind(const ui::Layout& view) override;
    void onOpened() override;

    // Set in bind. Sync and onOpened use it unchecked, so bind has to run first.
    Ref<ScoreColumns_BJ> columns_;
};

}  // namespace zelk
