#pragma once

#include <cstdint>

#include "foundation/window.h"

namespace zelk {

class DedaRid;

// The choice of slot machines: the DedaRid machine while it is open.
class Panel_Slot_Selection : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_Slot_Selection_", WindowKind::FullScreen, WindowHome::Scene};

    Panel_Slot_Selection() : Window("slots/panel_slot_selection") {}

    void Show();
    void Refresh_SlotTypeListItem_Fruit() {}
    void SetJackpot() {}
    // Redraws the DedaRid button, after a download.
    void SetNewSlotButton();

private:
    void bind(const ui::Layout& view) override;

    Ref<DedaRid> DedaRid_;
};

}  // namespace zelk
