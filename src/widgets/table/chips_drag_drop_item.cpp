/*
 * Turns the release of a dragged wallet chip into a bet on the area under it, then lets the base
 * class finish the drag.
 */
#include "widgets/table/chips_drag_drop_item.h"

#include "net/active_table.h"

namespace zelk {
namespace {

// Climbs from the surface to the root and takes the nearest area; null when no ancestor has one.
ChipDropArea* dropAreaOn(const Node& surface) {
    for (const auto& component : surface.components()) {
        if (auto* area = dynamic_cast<ChipDropArea*>(component.get())) return area;
    }
    return surface.parent() ? dropAreaOn(*surface.parent()) : nullptr;
}

}  // namespace

void ChipsDragDropItem::awake() {
    DragDropItem::awake();
    node().getOrAdd<UIChip>();
}

void ChipsDragDropItem::OnDragDropRelease(Ref<Node> surface) {
    if (surface) betOn(*surface);
    DragDropItem::OnDragDropRelease(surface);
}

void ChipsDragDropItem::betOn(const Node& surface) {
    const Ref<ActiveTable> table = openTable();
    ChipDropArea* area = dropAreaOn(surface);
    // Without an open table, open betting and an area, the drop places no bet.
    if (!table || !table->isTakingBets() || !area) return;

    const Ref<UIChip> chip = node().get<UIChip>();
    area->Betting(chip->Chips_);
    table->selectWalletChip(chip->Index_);
}

}  // namespace zelk
