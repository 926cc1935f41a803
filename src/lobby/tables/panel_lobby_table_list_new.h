#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "foundation/enums.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The table-list window with one button for each room.
class Panel_LobbyTableList_NEW : public Component {
public:
    void ChangeGame(GAME_TYPE) { Unbuilt("table lists"); }
    void RefreshTable(GAME_TYPE, int /*TableIndex*/) { Unbuilt("table lists"); }
    void ReLoadText() { Unbuilt("table lists"); }
    void Hide() { Unbuilt("table lists"); }
};

}  // namespace zelk
