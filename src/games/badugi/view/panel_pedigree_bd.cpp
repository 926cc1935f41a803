#include "games/badugi/view/panel_pedigree_bd.h"

#include "foundation/sounds/sound_manager.h"
#include "games/badugi/model/play_manager_bd.h"
#include "ui/text_list.h"

namespace zelk {

void Panel_Pedigree_BD::bind(const ui::Layout& view) {
    UITextList_ = view.find<ui::TextList>("UITextList_");
    view.onClick("BTN_Exit", this, &Panel_Pedigree_BD::OnBTN_Exit);
}

void Panel_Pedigree_BD::Show(std::optional<PokerHandRankBadugi> Rank) {
    open();
    startRoutine([](Panel_Pedigree_BD& panel, std::optional<PokerHandRankBadugi> rank) -> Routine {
        co_await nextFrame();
        panel.ShowList(rank);
    }(*this, Rank));
}

void Panel_Pedigree_BD::ShowList(std::optional<PokerHandRankBadugi> Rank) {
    if (!isOpen()) return;
    UITextList_->clear();
    for (std::string& line : pedigreeLines_BD(Rank ? &*Rank : nullptr)) UITextList_->add(std::move(line));
}

void Panel_Pedigree_BD::OnBTN_Exit() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

}  // namespace zelk
