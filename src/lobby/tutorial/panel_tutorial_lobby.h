#pragma once

#include "foundation/window.h"

namespace zelk {

// The questions that players ask most, with their answers.
class Panel_Tutorial_Lobby : public Window {
public:
    Panel_Tutorial_Lobby() : Window("lobby/panel_faq") {}

    void ShowFAQ() { open(); }
};

}  // namespace zelk
