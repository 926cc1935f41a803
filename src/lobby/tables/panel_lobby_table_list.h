#pragma once

#include "foundation/popup/shared_window.h"
#include "lobby/tables/lobby_table_list.h"
#include "lobby/tables/table_list_window.h"

namespace zelk {

// The classic form, which lists single tables: Baccarat, Blackjack, Go-Stop, and the poker games' token tables.
class Panel_LobbyTableList : public TableListWindow {
public:
    static constexpr WindowTraits kWindow{"Panel_LobbyTableList_", WindowKind::FullScreen, WindowHome::Scene};

    Panel_LobbyTableList() : TableListWindow("rooms/panel_lobby_table_list") {}

private:
    TableListBody& addBody(Node& node) override { return node.add<LobbyTableList>(); }
};

}  // namespace zelk
