#pragma once

#include "engine/core/component.h"
#include "foundation/popup/shared_window.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The game centre.
class Panel_GameCenter : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_GameCenter_", WindowKind::SubPanel, WindowHome::Scene};

    void Show() { Unbuilt("game centre"); }
    void OnBTN_Exit() { Unbuilt("game centre"); }
};

}  // namespace zelk
