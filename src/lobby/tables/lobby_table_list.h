#pragma once

#include <map>

#include "lobby/tables/table_list_body.h"

namespace zelk {

class Panel_TableList;
class Panel_TableList_GS;

// The body of the classic form: tabs that choose a room, and the single tables of that room.
class LobbyTableList : public TableListBody {
public:
    void RebuildList(GAME_TYPE gametype, int affordableRooms) override;
    void Select_Tab(int TableType) override;
    void RefreshTable() override;

private:
    void awake() override;
    std::optional<TableSummary> chooseHoldem(TableWish wish) const override;
    LimitKind retryLimits(GAME_TYPE /*game*/) const override { return LimitKind::Any; }
    bool fastJoin(GAME_TYPE game) override;

    std::map<GAME_TYPE, Ref<Panel_TableList>> lists_;
    // Empty for a game whose tables are not listed.
    Ref<Panel_TableList> shownList_;
    Ref<Panel_TableList_GS> Panel_TableList_GS_;
};

}  // namespace zelk
