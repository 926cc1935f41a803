#pragma once

#include "engine/core/component.h"
#include "foundation/popup/shared_window.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The mascot's panel.
class Panel_Girl : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_Girl_", WindowKind::FullScreen, WindowHome::Scene};

    void HIde() { Unbuilt("mascot"); }
};

}  // namespace zelk
