#pragma once

#include <vector>

#include "foundation/enums/declarations.h"
#include "widgets/lists/cui_list_view.h"

namespace zelk {

// The scrolling list of one game's tables in one room.
class Panel_TableList : public Component {
public:
    explicit Panel_TableList(GAME_TYPE game) : game_(game) {}

    void ChangeGrid(int TableType);
    // Shows new player counts and texts, where the list stands.
    void Refresh() { CUIListView_.redraw(); }

private:
    void awake() override;
    void _BuildList(int TableType);
    void OnUpdateItem(int index, Node& row) const;

    GAME_TYPE game_;
    CUIListView CUIListView_;
    std::vector<int> ItemList_;  // table indexes
    int TableType_ = 0;
};

}  // namespace zelk
