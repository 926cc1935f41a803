#pragma once

#include "lobby/tables/table_start_panel.h"

namespace zelk {

class ShoeRoads;
struct SC_RST_SCOREBOARD;

// A Baccarat table's roads, seen from the lobby.
class Panel_Baccarat_Start_NEW : public TableStartPanel {
public:
    Panel_Baccarat_Start_NEW() : TableStartPanel("rooms/panel_baccarat_start_new") {}

    void Sync(const SC_RST_SCOREBOARD& record);

private:
    void bind(const ui::Layout& view) override;
    void onOpened() override;
    void onClosed() override;

    Ref<ShoeRoads> roads_;
};

}  // namespace zelk
