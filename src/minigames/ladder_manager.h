#pragma once

#include <cstdint>
#include <functional>

#include "foundation/base_singleton.h"
#include "minigames/protocol/ladder_records.h"

namespace zelk {

// The ladder game's state between replies, and the way a play's reply reaches the ladder's window.
class LadderManager : public BaseSingleton<LadderManager> {
public:
    using CallBack_Ladder_Use = std::function<void(const SC_RST_LADDER_USE&)>;

    void Receive_Ladder_Info(const SC_RST_LADDER_INFO& record);
    void Receive_Ladder_Use(const SC_RST_LADDER_USE& record);

    bool IsUse() const { return SC_RST_LADDER_INFO_.IsUse_ == 1; }
    uint8_t UseRewardType() const { return SC_RST_LADDER_INFO_.UseRewardType_; }
    // Whether plays are paid in ladder tickets rather than points.
    bool paysInTickets() const;
    int32_t FeverResetCount() const { return SC_RST_LADDER_INFO_.FeverResetCount_; }
    int32_t FeverLeft() const { return SC_RST_LADDER_INFO_.FeverLeft_; }

    SC_RST_LADDER_INFO SC_RST_LADDER_INFO_{};
    // The player's tickets, in the kept record: the next info reply replaces it.
    int64_t& MyLadderCount = SC_RST_LADDER_INFO_.MyLadderCount_;
    // Set by the window with each play.
    CallBack_Ladder_Use onCallBack_;
    // Told when a reply ends a play that the window is not called for (not enough to pay, or a result it does not
    // know), so that it goes back to idle.
    std::function<void()> onPlayRefused_;
};

}  // namespace zelk
