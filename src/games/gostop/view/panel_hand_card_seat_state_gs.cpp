/*
 * Lays a hint over each card of the own hand that has one. The list form of Show matches hints to
 * cards by slot and sets every slot again, so nothing from an earlier call stays visible. Hide
 * switches off only the panel's node and leaves the marks under it as they were.
 */
#include "games/gostop/view/panel_hand_card_seat_state_gs.h"

#include <algorithm>

#include "foundation/node_functions.h"
#include "ui/layout.h"

namespace zelk {

void Panel_HandCardSeatState_GS::awake() {
    const ui::Layout view(node());
    for (int slot = 0; slot < HandCard_GS::kSlots; ++slot) {
        HandCardSeatState_GS_[slot] =
            view.node(fmt::format("HandCardSeatState_{}", slot)).getOrAdd<HandCardSeatState_GS>();
    }
    node().setActive(false);
}

void Panel_HandCardSeatState_GS::Show(std::span<const HANDCARD_SEAT_STATE> pState, const CardObjects& cards) {
    const bool any =
        std::ranges::any_of(pState, [](HANDCARD_SEAT_STATE state) { return state != HANDCARD_SEAT_STATE::NON; });
    if (!any) return Hide();
    node().setActive(true);
    for (int slot = 0; slot < HandCard_GS::kSlots; ++slot) {
        HandCardSeatState_GS& mark = *HandCardSeatState_GS_[slot];
        // Either list may be shorter than the hand, and a slot may hold no card; the length tests
        // must come before the indexing.
        const bool held = slot < std::ssize(pState) && slot < std::ssize(cards) && cards[slot];
        if (!held || pState[slot] == HANDCARD_SEAT_STATE::NON) {
            mark.Hide();
            continue;
        }
        mark.node().setPosition(ConstFunctions::OverlayPosition(mark.node(), *cards[slot], true));
        mark.Show(pState[slot]);
        // The ceiling is applied last, once the mark stands over its card.
        mark.KeepUnder(ceiling_);
    }
}

void Panel_HandCardSeatState_GS::Show(int index, HANDCARD_SEAT_STATE eState) {
    node().setActive(true);
    if (index >= 0 && index < HandCard_GS::kSlots) HandCardSeatState_GS_[index]->Show(eState);
}

void Panel_HandCardSeatState_GS::Hide() {
    node().setActive(false);
}

}  // namespace zelk
