#pragma once

#include "engine/core/component.h"
#include "foundation/popup/shared_window.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The ways to free chips.
class Panel_FreeChip : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_FreeChip_", WindowKind::FullScreen, WindowHome::Scene};

    void Show() { Unbuilt("free chips"); }
};

}  // namespace zelk
