#pragma once

#include "engine/core/component.h"
#include "foundation/popup/shared_window.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The list of event pages.
class Panel_EventPage : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_EventPage_", WindowKind::FullScreen};

    void Show() { Unbuilt("event pages"); }
};

}  // namespace zelk
