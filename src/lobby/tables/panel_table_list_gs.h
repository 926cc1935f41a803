#pragma once

#include <vector>

#include "widgets/lists/cui_list_view.h"

namespace zelk {

// Go-Stop's rooms. The player picks a room, and the server a table in it.
class Panel_TableList_GS : public Component {
public:
    void Show();
    void Hide() { node().setActive(false); }
    void Refresh();

private:
    void awake() override;
    void OnStartGame();

    CUIListView CUIListView_;
    std::vector<int> ItemList_;  // room types
};

}  // namespace zelk
