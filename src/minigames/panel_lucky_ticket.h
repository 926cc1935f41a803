#pragma once

#include "engine/core/component.h"
#include "foundation/popup/shared_window.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The lucky tickets.
class Panel_LuckyTicket : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_LuckyTicket_", WindowKind::FullScreen, WindowHome::Scene};

    void Show() { Unbuilt("lucky tickets"); }
};

}  // namespace zelk
