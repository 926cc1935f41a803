#pragma once

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The weekly attendance popup.
class Panel_AttendanceWeek : public Component {
public:
    void Show() { Unbuilt("attendance"); }
};

}  // namespace zelk
