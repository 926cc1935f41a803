#pragma once

#include "engine/core/component.h"
#include "foundation/popup/shared_window.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The Facebook friends who play.
class Panel_FaceBook : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_FaceBook_", WindowKind::FullScreen, WindowHome::Scene};

    void Show() { Unbuilt("Facebook friends"); }
};

}  // namespace zelk
