#pragma once

#include <array>
#include <functional>

#include "engine/core/signal.h"
#include "foundation/base_singleton.h"
#include "minigames/protocol/random_box_records.h"

namespace zelk {

using CallBack_RandomBox_Use = std::function<void(const SC_RST_RANDOM_BOX_USE&)>;
using CallBack_LimitRandomBox_Use = std::function<void(const SC_RST_LIMIT_RANDOM_BOX_USE&)>;

// The normal and limited random boxes: the server's tables between replies, and the cell that waits for a use.
class RandomBoxManager : public BaseSingleton<RandomBoxManager> {
public:
    // Seconds between two info requests, and after a reply before the next.
    static constexpr double kInfoGap = 5;

    void Receive_RandomBox_Info(const SC_RST_RANDOM_BOX_INFO& info);
    void Receive_RandomBox_Use(const SC_RST_RANDOM_BOX_USE& reply);
    void Receive_LimitRandomBox_Info(const SC_RST_LIMIT_RANDOM_BOX_INFO& info);
    void Receive_LimitRandomBox_Use(const SC_RST_LIMIT_RANDOM_BOX_USE& reply);
    void Receive_LimitRandomBox_Change(const SC_RST_LIMIT_RANDOM_BOX_CHANGE& change);

    // Ask for the tables at most once in kInfoGap; a call in between does nothing.
    void Send_RandomBox_Info();
    void Send_LimitRandomBox_Info();

    bool IsUse() const { return SC_RST_RANDOM_BOX_INFO_.IsUse_ != 0; }
    bool IsUse_Limit() const { return SC_RST_LIMIT_RANDOM_BOX_INFO_.IsUse_ != 0; }
    const auto& Random_Box_Info_() const { return SC_RST_RANDOM_BOX_INFO_.Random_Box_Info_; }
    const auto& Random_Box_High_Score_Info_() const { return SC_RST_RANDOM_BOX_INFO_.High_Score_Info_; }
    const auto& LimitRandom_Box_Info_() const { return SC_RST_LIMIT_RANDOM_BOX_INFO_.Random_Box_Info_; }
    const auto& LimitRandom_Box_High_Score_Info_() const { return SC_RST_LIMIT_RANDOM_BOX_INFO_.High_Score_Info_; }

    SC_RST_RANDOM_BOX_INFO SC_RST_RANDOM_BOX_INFO_{};
    CallBack_RandomBox_Use onCallBack_;
    Signal<> onRandomBox_Info;

    SC_RST_LIMIT_RANDOM_BOX_INFO SC_RST_LIMIT_RANDOM_BOX_INFO_{};
    CallBack_LimitRandomBox_Use onCallBack_Limit_;
    std::function<void(const SC_RST_LIMIT_RANDOM_BOX_CHANGE&)> onLimit_Change_Event;
    std::function<void()> onLimitRandomBox_Info;

    double Send_RandomBox_Info_Time_ = 0;
    double Send_LimitRandomBox_Info_Time_ = 0;

private:
    static void refuse(RANDOM_BOX_RESULT result, uint8_t useType);
    static void refreshImminent();
};

}  // namespace zelk
