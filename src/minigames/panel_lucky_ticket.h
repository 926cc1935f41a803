#pragma once

#include <vector>

#include "foundation/window.h"
#include "minigames/protocol/lucky_ticket_records.h"

namespace zelk {

// The lucky tickets: how many the player holds, the most one pays, and the use of one, whose prize shows in an
// effect and is credited a second later.
class Panel_LuckyTicket : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_LuckyTicket_", WindowKind::FullScreen, WindowHome::Scene};

    Panel_LuckyTicket() : Window("minigames/panel_lucky_ticket") {}

    void Show();
    void Hide() override;
    void Refresh();
    void OnBTN_Use();
    void OnBTN_Close();
    void Receive_LuckyTicketUse(const SC_RST_LUCKY_TICKET_USE& reply);
    // Credits a prize: money adds to its balance, anything else shows as a reward.
    static void SetUserInfo(const SC_RST_LUCKY_TICKET_USE& reply);

    bool IsAnim = false;

private:
    void bind(const ui::Layout& view) override;
    void refresh() override { Refresh(); }
    Routine EM_Use();
    Routine EM_Reward();
    // Prizes shown but not yet credited, oldest first; closing credits them at once.
    void creditPending();
    void stopEffect();

    std::vector<SC_RST_LUCKY_TICKET_USE> pending_;
    RoutineHandle rewarding_;
};

}  // namespace zelk
