#pragma once

#include "foundation/window.h"
#include "ui/layout.h"

namespace zelk {

// The player's balances, with shortcuts to where more is to be won or bought.
class Panel_ItemNavigation : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_ItemNavigation_", WindowKind::FullScreen, WindowHome::Scene};

    Panel_ItemNavigation() : Window("lobby/panel_item_navigation") {}

    void Show() { open(); }

private:
    void bind(const ui::Layout& view) override;
    void refresh() override;
    void update() override { refresh(); }
};

}  // namespace zelk
