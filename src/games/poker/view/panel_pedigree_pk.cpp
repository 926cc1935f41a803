/*
 * Fills two windows of the poker table, one with the ranks of hands and one with the results of
 * past games. In both, Show opens the window and leaves the filling to ShowList one frame later.
 * ShowList checks again that the window is open, since it may have been shut in that frame.
 */
#include "games/poker/view/panel_pedigree_pk.h"

#include <fmt/ranges.h>

#include "foundation/sounds/sound_manager.h"
#include "games/common/view/rank_rows.h"
#include "games/poker/model/result_history_pk.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/scroll_view.h"

namespace zelk {

void Panel_Pedigree_PK::bind(const ui::Layout& view) {
    view.onClick("BTN_Exit", this, &Panel_Pedigree_PK::OnBTN_Exit);
}

// Nothing is redrawn here, because the rows depend on the ranks that Show is given.
void Panel_Pedigree_PK::refresh() {}

void Panel_Pedigree_PK::Show(int Rank, int Rank1, int Rank2) {
    open();
    // The ranks and the panel travel as parameters, which the coroutine's frame keeps over the
    // wait, where captures would be lost with the lambda object.
    startRoutine([](Panel_Pedigree_PK& panel, int rank, int first, int second) -> Routine {
        co_await nextFrame();
        panel.ShowList(rank, first, second);
    }(*this, Rank, Rank1, Rank2));
}

void Panel_Pedigree_PK::ShowList(int Rank, int Rank1, int Rank2) {
    if (!isOpen()) return;
    showRankRows(view(), pedigreeLines(Rank, Rank1, Rank2), pedigreeLineOf(Rank, Rank1, Rank2));
}

void Panel_Pedigree_PK::OnBTN_Exit() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

void Panel_History_PK::bind(const ui::Layout& view) {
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
    // A row is as tall as its lines; rows are kept for the next opening.
    constexpr float kPadding = 32;
    const ui::Layout& layout = view();
    const std::vector<std::span<const std::string>> games = history.blocks();
    while (blocks_.size() < games.size()) blocks_.push_back(layout.instantiate("HistoryBlock", layout.node("Blocks_")));
    for (size_t n = 0; n < blocks_.size(); ++n) {
        const ui::Layout& block = blocks_[n];
        // Rows left from a longer list are hidden, not destroyed: after 5 games, a list of 3 keeps
        // rows 3 and 4 switched off.
        block.root().setActive(n < games.size());
        if (n >= games.size()) continue;
        // The text goes in before the row is sized, because the height is measured from the label
        // with its new lines.
        block.setText("Text", fmt::format("{}", fmt::join(games[n], "\n")));
        const auto row = block.root().get<ui::Widget>();
        row->setSize({row->size().x, block.find<ui::Label>("Text")->textSize().y + kPadding});
    }
    layout.show("Empty_", games.empty());
    // The table is laid out once the heights and the hidden rows are settled, and the scroll comes
    // last, since the end of the list depends on that layout.
    layout.find<ui::Table>("Blocks_")->reposition();
    layout.find<ui::ScrollView>("List_")->scrollToEnd();
}

void Panel_History_PK::OnBTN_Exit() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

}  // namespace zelk
