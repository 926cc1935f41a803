#pragma once

#include "engine/core/component.h"
#include "foundation/popup/shared_window.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The jackpot-world popup.
class Panel_JackpotLand : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_JackpotLand_", WindowKind::FullScreen, WindowHome::Scene};

    void Show() { Unbuilt("jackpot world", Toast::Always); }
};

}  // namespace zelk
