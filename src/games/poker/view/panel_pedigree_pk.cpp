#include "games/poker/view/panel_pedigree_pk.h"

#include "foundation/sounds/sound_manager.h"
#include "games/poker/model/result_history_pk.h"
#include "ui/text_list.h"

namespace zelk {

void Panel_Pedigree_PK::bind(const ui::Layout& view) {
    UITextList_ = view.find<ui::TextList>("UITextList_");
    view.onClick("BTN_Exit", this, &Panel_Pedigree_PK::OnBTN_Exit);
}

void Panel_Pedigree_PK::refresh() {}

void Panel_Pedigree_PK::Show(int Rank, int Rank1, int Rank2) {
    open();
    startRoutine([](Panel_Pedigree_PK& panel, int rank, int first, int second) -> Routine {
        co_await nextFrame();
        panel.ShowList(rank, first, second);
    }(*this, Rank, Rank1, Rank2));
}

void Panel_Pedigree_PK::ShowList(int Rank, int Rank1, int Rank2) {
    if (!isOpen()) return;
    UITextList_->clear();
    for (std::string& line : pedigreeLines(Rank, Rank1, Rank2)) UITextList_->add(std::move(line));
}

void Panel_Pedigree_PK::OnBTN_Exit() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

void Panel_History_PK::bind(const ui::Layout& view) {
    UITextList_ = view.find<ui::TextList>("UITextList_");
    view.onClick("BTN_Exit", this, &Panel_History_PK::OnBTN_Exit);
}

// The history lives as long as the table, and the window goes with the table's scene.
void Panel_History_PK::Show(const ResultHistory_PK& history) {
    open();
    startRoutine([](Panel_History_PK& panel, const ResultHistory_PK& lines) -> Routine {
        co_await nextFrame();
        panel.ShowList(lines);
    }(*this, history));
}

void Panel_History_PK::ShowList(const ResultHistory_PK& history) {
    if (!isOpen()) return;
    UITextList_->clear();
    for (const std::string& line : history.GetList()) UITextList_->add(line);
}

void Panel_History_PK::OnBTN_Exit() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

}  // namespace zelk
