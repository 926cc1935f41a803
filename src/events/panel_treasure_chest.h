#pragma once

#include "engine/core/component.h"
#include "foundation/popup/shared_window.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The time bonus's chests.
class Panel_TreasureChest : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_TreasureChest_", WindowKind::FullScreen, WindowHome::Scene};

    void Show() { Unbuilt("time bonus"); }
    void TreasureChest_ChoiceAni() { Unbuilt("time bonus"); }
};

}  // namespace zelk
