#pragma once

#include "engine/core/component.h"
#include "foundation/popup/shared_window.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The weekly attendance popup.
class Panel_AttendanceWeek : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_AttendanceWeek_", WindowKind::FullScreen, WindowHome::Scene};

    void Show() { Unbuilt("attendance"); }
    void Refesh() {}
    void Receive_Today() {}
};

}  // namespace zelk
