#pragma once

#include "engine/core/component.h"
#include "foundation/popup/shared_window.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The scratch lottery.
class Panel_Lottery_Ticket : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_Lottery_Ticket_", WindowKind::FullScreen, WindowHome::Scene};

    void Show() { Unbuilt("lottery"); }
};

}  // namespace zelk
