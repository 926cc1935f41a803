#pragma once

#include "foundation/window.h"
#include "ui/layout.h"

namespace zelk {

// The other games that the server recommends.
class Panel_NewGame : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_NewGame_", WindowKind::FullScreen, WindowHome::Scene};

    Panel_NewGame() : Window("lobby/panel_new_game") {}

    // Stays closed when there are none.
    void Show();

private:
};

}  // namespace zelk
