#include "games/gostop/view/panel_pee_count_gs.h"

#include "foundation/node_functions.h"
#include "foundation/strings/string_manager.h"
#include "ui/label.h"
#include "ui/layout.h"

namespace zelk {
namespace {

// Right of the last card's middle, so that the tag starts under that card and clears the corner where a double junk
// or a bonus card shows its value; the height is the row of the side's other tags, as laid out.
constexpr float kBesideCard = 40;

}  // namespace

void Panel_PeeCount_GS::awake() {
    const ui::Layout view(node());
    for (int index = 0; index < 2; ++index)
        Label_PeeCount_[index] = view.find<ui::Label>(fmt::format("Label_PeeCount_{}", index));
    Hide();
}

void Panel_PeeCount_GS::SetCount(int SeatIndex, int Count) {
    if (SeatIndex < 0 || SeatIndex > 1) return;
    counts_[SeatIndex] = Count;
    Node& holder = *Label_PeeCount_[SeatIndex]->node().parent();
    if (Count < 1) {
        holder.setActive(false);
        return;
    }
    Label_PeeCount_[SeatIndex]->setText(tr("GS_PILE_PEE", Count));
    holder.setActive(targets_[SeatIndex] != nullptr);
    place(SeatIndex);
}

void Panel_PeeCount_GS::SetPosition(int SeatIndex, const Ref<Node>& target) {
    if (SeatIndex < 0 || SeatIndex > 1) return;
    targets_[SeatIndex] = target;
    Node& holder = *Label_PeeCount_[SeatIndex]->node().parent();
    if (!target) {
        holder.setActive(false);
        return;
    }
    holder.setActive(counts_[SeatIndex] >= 1);
    place(SeatIndex);
}

void Panel_PeeCount_GS::Hide() {
    for (int index = 0; index < 2; ++index) {
        targets_[index] = {};
        counts_[index] = 0;
        Label_PeeCount_[index]->node().parent()->setActive(false);
    }
}

void Panel_PeeCount_GS::place(int SeatIndex) {
    const Ref<Node>& target = targets_[SeatIndex];
    Node& holder = *Label_PeeCount_[SeatIndex]->node().parent();
    if (!target || !holder.activeSelf()) return;
    const Vec3 under = ConstFunctions::OverlayPosition(holder, *target, true);
    holder.setPosition({under.x + kBesideCard, holder.position().y, under.z});
}

// A card that has just been taken is still on its way to the pile.
void Panel_PeeCount_GS::lateUpdate() {
    for (int index = 0; index < 2; ++index) place(index);
}

}  // namespace zelk
