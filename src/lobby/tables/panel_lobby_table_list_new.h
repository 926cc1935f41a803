#pragma once

#include "foundation/popup/shared_window.h"
#include "lobby/tables/lobby_table_list_new.h"
#include "lobby/tables/table_list_window.h"

namespace zelk {

// The current form, which lists only rooms: the poker games played for chips.
class Panel_LobbyTableList_NEW : public TableListWindow {
public:
    static constexpr WindowTraits kWindow{"Panel_LobbyTableList_NEW_", WindowKind::FullScreen, WindowHome::Scene};

    Panel_LobbyTableList_NEW() : TableListWindow("rooms/panel_lobby_table_list_new") {}

private:
    TableListBody& addBody(Node& node) override { return node.add<LobbyTableList_NEW>(); }
};

}  // namespace zelk
