#pragma once

#include "foundation/window.h"
#include "ui/layout.h"

namespace zelk {

// The lobby's menu. Which entries it has depends on the edition and on what the server has switched on.
class Panel_Menu : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_Menu_", WindowKind::FullScreen, WindowHome::Scene};

    Panel_Menu() : Window("lobby/panel_menu") {}

    static bool offersTutorial();
    static bool offersLossLimit();

    void Show();

private:
    void bind(const ui::Layout& view) override;

    void showEntries();
    void OnBTN_Cafe();
};

}  // namespace zelk
