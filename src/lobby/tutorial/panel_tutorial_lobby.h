#pragma once

#include "foundation/window.h"

namespace zelk {

// The questions that players ask most, with their answers.
class Panel_Tutorial_Lobby : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_Tutorial_Lobby_", WindowKind::FullScreen, WindowHome::Scene};

    Panel_Tutorial_Lobby() : Window("lobby/panel_faq") {}

    void ShowFAQ() { open(); }
};

}  // namespace zelk
