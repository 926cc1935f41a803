/*
 * Keeps the indexes of one room's tables and lets a list view draw a row for each. awake connects
 * the view to that list, and ChangeGrid has to rebuild the list before it starts the view anew.
 */
#include "lobby/tables/panel_table_list.h"

#include "foundation/enums/game_type.h"
#include "lobby/tables/room_catalog.h"
#include "lobby/tables/table_list_item.h"

namespace zelk {

void Panel_TableList::awake() {
    CUIListView_.m_ItemList = node().getInChildren<ui::ScrollView>();
    CUIListView_.m_Item = ui::Layout(node()).find("Row");
    CUIListView_.onCreateItem = [this](Node& row) { TableListRow::addTo(row, game_); };
    CUIListView_.OnGetItemCount = [this] { return static_cast<int>(ItemList_.size()); };
    CUIListView_.OnUpdateItem = [this](int index, Node& row) { OnUpdateItem(index, row); };
}

void Panel_TableList::_BuildList(int TableType) {
    TableType_ = TableType;
    ItemList_.clear();
    const bool limitedOnly = permittedLimits(game_) == LimitKind::Limited;
    for (const TableSummary& table : tablesOf(game_)) {
        // A BetLimit_ of 0 counts as no limit, and such tables drop out where only limited ones
        // are permitted.
        if (table.RoomType_ != TableType || (limitedOnly && table.BetLimit_ == 0)) continue;
        ItemList_.push_back(table.TableIndex_);
    }
}

// Only Baccarat's list stays where it was scrolled to.
void Panel_TableList::ChangeGrid(int TableType) {
    _BuildList(TableType);
    // The place is read before Init and set again after it. An empty view has no place to keep and
    // starts at 0.
    const bool keepsPlace = game_ == GAME_TYPE::BACCARAT && !CUIListView_.GetList().empty();
    const float place = keepsPlace ? CUIListView_.m_ItemList->amount().y : 0;
    CUIListView_.Init(true);
    CUIListView_.SetDragAmount(0, place);
}

void Panel_TableList::OnUpdateItem(int index, Node& row) const {
    const Ref<TableListRow> item = row.get<TableListRow>();
    item->SetIndex(ItemList_.at(index), TableType_);
    item->Refresh();
}

}  // namespace zelk
