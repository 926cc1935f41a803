#include "slots/panel_slot_selection.h"

#include "slots/dedarid.h"
#include "slots/slot_manager.h"
#include "ui/layout.h"

namespace zelk {

void Panel_Slot_Selection::bind(const ui::Layout& view) {
    DedaRid_ = view.node("DedaRid_").add<DedaRid>();
    DedaRid_->bind(view);
}

void Panel_Slot_Selection::Show() {
    open();
    const SlotManager& slots = SlotManager::Instance();
    if (slots.IsUse_) {
        DedaRid_->Show(slots.SlotIndex_);
    } else {
        DedaRid_->Hide();
    }
}

void Panel_Slot_Selection::SetNewSlotButton() {
    DedaRid_->SetNewSlotButton();
}

}  // namespace zelk
