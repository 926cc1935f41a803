#pragma once

#include "lobby/tables/lobby_table_list.h"
#include "lobby/tables/table_list_window.h"

namespace zelk {

// The classic form, which lists single tables: Baccarat, Blackjack, Go-Stop, and the poker games' token tables.
class Panel_LobbyTableList : public TableListWindow {
public:
    Panel_LobbyTableList() : TableListWindow("rooms/panel_lobby_table_list") {}

private:
    TableListBody& addBody(Node& node) override { return node.add<LobbyTableList>(); }
};

}  // namespace zelk
