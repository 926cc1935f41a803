#pragma once

#include <functional>

#include "foundation/base_singleton.h"
#include "minigames/protocol/jackpot_world_records.h"

namespace zelk {

// Jackpot world: the last state the server sent, and the open panels' callbacks for its replies. Every change comes
// from a reply; the panels only read.
class JackpotWorldManager : public BaseSingleton<JackpotWorldManager> {
public:
    void Receive_JackpotWorld_Info(const SC_RST_JACKPOTWORLD_INFO& info);
    void Receive_JackpotWorld_Buy(const SC_RST_JACKPOTWORLD_TICKET_BUY& reply);
    void Receive_JackpotWorld_Use(const SC_RST_JACKPOTWORLD_TICKET_USE& reply);
    void Receive_Jackpot_Random_Box_Info(const SC_RST_JACKPOT_RANDOM_BOX_INFO& info);
    void Receive_Jackpot_Random_Box_Use(const SC_RST_JACKPOT_RANDOM_BOX_USE& reply);
    void Receive_Jackpot_HightScoreInfo(const SC_RST_JACKPOTWORLD_HIGHSCORE& scores);

    SC_RST_JACKPOTWORLD_INFO SC_RST_JACKPOTWORLD_INFO_{};
    SC_RST_JACKPOT_RANDOM_BOX_INFO SC_RST_JACKPOT_RANDOM_BOX_INFO_{};

    std::function<void()> onJackpotWorldInfo_;
    std::function<void()> onTicketBuy_;
    std::function<void()> onTicketUse_;
    std::function<void(const SC_RST_JACKPOT_RANDOM_BOX_USE&)> onJackpot_Random_Box_Use_;
    std::function<void(const SC_RST_JACKPOTWORLD_HIGHSCORE&)> onJackpotWorldHighScoreInfo;
};

}  // namespace zelk
