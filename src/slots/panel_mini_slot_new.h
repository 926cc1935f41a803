#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "foundation/popup/shared_window.h"
#include "foundation/unbuilt.h"

namespace zelk {

struct SC_RST_SLOT_SPIN;

// One mini slot machine. There is a window for each slot number, from 1, its node named with the number after it.
class Panel_MiniSlot_New : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_MiniSlot_New_", WindowKind::FullScreen, WindowHome::Scene};
    static constexpr int kSlots = 10;

    void Show(uint8_t /*SlotIndex*/) { Unbuilt("slots"); }
    void Hide() { Unbuilt("slots"); }
    void SetJackpot() { Unbuilt("slots"); }
    void Receive_SlotSipn(const SC_RST_SLOT_SPIN&) { Unbuilt("slots"); }
};

}  // namespace zelk
