#pragma once

#include <optional>

#include "foundation/window.h"
#include "games/badugi/model/pedigree_bd.h"
#include "ui/layout.h"

namespace zelk {

// The Badugi hand-rank table, best first, with the line of the own hand marked.
class Panel_Pedigree_BD : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_Pedigree_BD_", WindowKind::SubPanel, WindowHome::Scene};

    Panel_Pedigree_BD() : Window("badugi/panel_pedigree") {}

    // The own hand's rank, or none; the list is filled a frame later.
    void Show(std::optional<PokerHandRankBadugi> Rank);
    // Nothing while the window is shut.
    void ShowList(std::optional<PokerHandRankBadugi> Rank);
    void OnBTN_Exit();

private:
    void bind(const ui::Layout& view) override;
};

}  // namespace zelk
