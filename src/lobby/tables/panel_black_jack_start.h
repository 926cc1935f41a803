#pragma once

#include "engine/core/component.h"
#include "foundation/popup/popup_data.h"
#include "foundation/unbuilt.h"

namespace zelk {

struct SC_RST_SCOREBOARD_BJ;

// A Blackjack table's scoreboard, seen from the lobby.
class Panel_BlackJack_Start : public Component {
public:
    void Show(const PopupCallBack& /*callbak*/) { Unbuilt("Blackjack"); }
    void Sync(const SC_RST_SCOREBOARD_BJ&) { Unbuilt("Blackjack"); }
};

}  // namespace zelk
