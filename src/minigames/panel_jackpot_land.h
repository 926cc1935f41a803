#pragma once

#include "foundation/window.h"

namespace zelk {

// The jackpot-world popup: the tickets held, today's entries and the entry button. A player with plays left goes
// straight on to the game view.
class Panel_JackpotLand : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_JackpotLand_", WindowKind::FullScreen, WindowHome::Scene};

    Panel_JackpotLand() : Window("minigames/panel_jackpot_land") {}

    void Show();
    void Hide() override;
    void Refresh();
    void RefreshCount();
    void OnJackpotWorldEntrance();
    void OnJackpotWorldTicketBuy();
    void OnBTN_Help();
    void OnBTN_Entrance();
    void Entrance();
    void TicketUse();
    void TicketCreate();

private:
    void bind(const ui::Layout& view) override;
    void refresh() override { Refresh(); }
};

}  // namespace zelk
