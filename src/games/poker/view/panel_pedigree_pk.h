#pragma once

#include <vector>

#include "engine/core/routine.h"
#include "foundation/window.h"
#include "ui/layout.h"

namespace zelk {

class ResultHistory_PK;

// The hand-rank table of the seven-card table, best first, with the line of the own hand marked.
class Panel_Pedigree_PK : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_Pedigree_PK_", WindowKind::SubPanel, WindowHome::Scene};

    Panel_Pedigree_PK() : Window("poker/panel_pedigree") {}

    // The ranks of the own hand, or -1, 1, 1 for none; the list is filled a frame later.
    void Show(int Rank, int Rank1, int Rank2);
    // Nothing while the window is shut.
    void ShowList(int Rank, int Rank1, int Rank2);
    void OnBTN_Exit();

private:
    void bind(const ui::Layout& view) override;
    void refresh() override;
};

// The results of the games played since the player sat down.
class Panel_History_PK : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_History_PK_", WindowKind::SubPanel, WindowHome::Scene};

    Panel_History_PK() : Window("poker/panel_history") {}

    void Show(const ResultHistory_PK& history);
    // A row for each game, the newest last and in sight.
    void ShowList(const ResultHistory_PK& history);
    void OnBTN_Exit();

private:
    void bind(const ui::Layout& view) override;

    std::vector<ui::Layout> blocks_;
};

}  // namespace zelk
