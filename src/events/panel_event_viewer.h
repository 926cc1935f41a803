#pragma once

#include "engine/core/component.h"
#include "foundation/popup/shared_window.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The rolling event banner.
class Panel_EventViewer : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_EventViewer_", WindowKind::Hall, WindowHome::Scene};

    void Init() { Unbuilt("event banner"); }
    void Hide() { Unbuilt("event banner"); }
};

}  // namespace zelk
