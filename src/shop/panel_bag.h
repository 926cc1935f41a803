#pragma once

#include "foundation/window.h"

namespace zelk {

// The bag: the standard card back and every one that the player owns, each with its time left and a use button.
class Panel_Bag : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_Bag_", WindowKind::FullScreen, WindowHome::Scene};

    Panel_Bag() : Window("profile/panel_bag") {}

    void Show();
    // Rebuilds the rows from the owned items.
    void RebuildList();
    // Redraws the rows that stand, after a row has changed the card back in use.
    void Refresh();
    void OnBTN_Exit();

private:
    void bind(const ui::Layout& view) override;
    void refresh() override;
};

}  // namespace zelk
