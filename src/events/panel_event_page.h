#pragma once

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The list of event pages.
class Panel_EventPage : public Component {
public:
    void Show() { Unbuilt("event pages"); }
};

}  // namespace zelk
