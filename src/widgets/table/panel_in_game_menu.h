#pragma once

#include "foundation/window.h"

namespace zelk {

// The menu of every card table: back to the lobby, settings, close.
class Panel_InGameMenu : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_InGameMenu_", WindowKind::SubPanel, WindowHome::Scene};

    Panel_InGameMenu() : Window("widgets/panel_in_game_menu") {}

    void Show() { open(); }

    // Leaves the ActiveTable, if it lets the player go. The menu need not be open.
    void OnBTN_Lobby();
    void OnBTN_Setting();
    void OnBTN_Cancel();

private:
    void bind(const ui::Layout& view) override;
};

}  // namespace zelk
