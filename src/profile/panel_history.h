#pragma once

#include "engine/core/component.h"
#include "foundation/popup/shared_window.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The play history.
class Panel_History : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_History_", WindowKind::FullScreen, WindowHome::Scene};

    void Show() { Unbuilt("play history"); }
};

}  // namespace zelk
