#pragma once

#include <string>

#include "foundation/window.h"

namespace zelk {

// Jackpot world's rules, written from the server's figures: entries, the ticket's price, the machines' prices and
// the plays of an entry.
class Panel_JackpotHelp : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_JackpotHelp_", WindowKind::FullScreen, WindowHome::Scene};

    Panel_JackpotHelp() : Window("minigames/panel_jackpot_help") {}

    void Show();
    void Refresh();
    // The text, for the language shown.
    static std::string HelpText();

private:
    void refresh() override { Refresh(); }
};

}  // namespace zelk
