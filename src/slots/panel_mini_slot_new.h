#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

struct SC_RST_SLOT_SPIN;

// One mini slot machine.
class Panel_MiniSlot_New : public Component {
public:
    void Show(uint8_t /*SlotIndex*/) { Unbuilt("slots"); }
    void Hide() { Unbuilt("slots"); }
    void SetJackpot() { Unbuilt("slots"); }
    void Receive_SlotSipn(const SC_RST_SLOT_SPIN&) { Unbuilt("slots"); }
};

}  // namespace zelk
