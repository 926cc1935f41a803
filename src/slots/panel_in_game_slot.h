#pragma once

#include "engine/core/component.h"
#include "foundation/popup/shared_window.h"
#include "foundation/unbuilt.h"

namespace zelk {

struct SC_RST_INGAMESLOT_SPIN;

// The slot machine beside a table.
class Panel_InGameSlot : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_InGameSlot_", WindowKind::Overlay};

    void Show() { Unbuilt("slots"); }
    void Hide() { Unbuilt("slots"); }
    void Receive_SlotSipn(const SC_RST_INGAMESLOT_SPIN&) { Unbuilt("slots"); }
};

}  // namespace zelk
