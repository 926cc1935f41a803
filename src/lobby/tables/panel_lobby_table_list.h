#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "foundation/enums.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The classic table-list window.
class Panel_LobbyTableList : public Component {
public:
    void ChangeGame(GAME_TYPE) { Unbuilt("table lists"); }
    void RefreshTable(GAME_TYPE, int /*TableIndex*/) { Unbuilt("table lists"); }
    void ReLoadText() { Unbuilt("table lists"); }
    void Hide() { Unbuilt("table lists"); }
    void PokerGroupTable_Refresh() { Unbuilt("table lists"); }
    void PokerGroupTable_UserCount() { Unbuilt("table lists"); }
};

}  // namespace zelk
