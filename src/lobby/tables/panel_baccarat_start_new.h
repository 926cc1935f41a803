#pragma once

#include "engine/core/component.h"
#include "foundation/popup/popup_data.h"
#include "foundation/unbuilt.h"

namespace zelk {

struct SC_RST_SCOREBOARD;

// A Baccarat table's scoreboard, seen from the lobby.
class Panel_Baccarat_Start_NEW : public Component {
public:
    void Show(const PopupCallBack& /*callbak*/) { Unbuilt("Baccarat"); }
    void Sync(const SC_RST_SCOREBOARD&) { Unbuilt("Baccarat"); }
};

}  // namespace zelk
