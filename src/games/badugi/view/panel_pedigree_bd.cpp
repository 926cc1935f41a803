/*
 * Shows the table of Badugi hand ranks and marks the line of the player's own hand. Show opens the
 * window and leaves the filling to ShowList one frame later.
 */
#include "games/badugi/view/panel_pedigree_bd.h"

#include "foundation/sounds/sound_manager.h"
#include "games/badugi/model/play_manager_bd.h"
#include "games/common/view/rank_rows.h"

namespace zelk {

void Panel_Pedigree_BD::bind(const ui::Layout& view) {
    view.onClick("BTN_Exit", this, &Panel_Pedigree_BD::OnBTN_Exit);
}

void Panel_Pedigree_BD::Show(std::optional<PokerHandRankBadugi> Rank) {
    open();
    // The rank is passed as a parameter, so the routine has its own copy after Show has returned.
    startRoutine([](Panel_Pedigree_BD& panel, std::optional<PokerHandRankBadugi> rank) -> Routine {
        co_await nextFrame();
        panel.ShowList(rank);
    }(*this, Rank));
}

void Panel_Pedigree_BD::ShowList(std::optional<PokerHandRankBadugi> Rank) {
    // The window may have been closed during the frame that Show waits.
    if (!isOpen()) return;
    // The pointer refers to this call's own copy of the rank; null stands for no hand to mark.
    const PokerHandRankBadugi* own = Rank ? &*Rank : nullptr;
    showRankRows(view(), pedigreeLines_BD(own), pedigreeLineOf_BD(own));
}

void Panel_Pedigree_BD::OnBTN_Exit() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

}  // namespace zelk
