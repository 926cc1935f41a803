#pragma once

#include <cstdint>

#include "foundation/window.h"

namespace zelk {

// The purchase of a jackpot-world ticket: the prices on sale, one to choose, and the question. The choice is kept
// while the lobby lives.
class Panel_JackpotLandTicketCreate : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_JackpotLandTicketCreate_", WindowKind::FullScreen, WindowHome::Scene};

    Panel_JackpotLandTicketCreate() : Window("minigames/panel_jackpot_ticket_create") {}

    void Show();
    void Refresh();
    void OnBTN_Chip(bool on);
    void OnBTN_Zelk(bool on);
    void OnBTN_Token(bool on);
    void OnBTN_Ok();
    void OnBTN_Cancel();

    // The money chosen, as a reward kind.
    uint8_t CreateType_ = 1;
    uint8_t Old_CreateType_ = 1;

private:
    void bind(const ui::Layout& view) override;
    void refresh() override { Refresh(); }
    void choose(bool on, uint8_t type);
};

}  // namespace zelk
