#pragma once

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The rolling event banner.
class Panel_EventViewer : public Component {
public:
    void Init() { Unbuilt("event banner"); }
    void Hide() { Unbuilt("event banner"); }
    bool isSubPanelShowing() const { return false; }
};

}  // namespace zelk
