#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "events/protocol/sp_event_records.h"
#include "foundation/base_singleton.h"

namespace zelk {

// Entries earned: one for each time the goal is reached; none for a goal of 0.
int64_t spEventEntries(int64_t current, int64_t goal);

// The special event as last received.
class SP_EventManager : public BaseSingleton<SP_EventManager> {
public:
    SP_EVENT_STATUS Result_() const { return SC_RST_SP_EVENT_INFO_.Result_; }
    uint8_t EventType_() const { return SC_RST_SP_EVENT_INFO_.EventType_; }
    int64_t GoalValue_() const { return SC_RST_SP_EVENT_INFO_.GoalValue_; }
    int64_t CurValue_() const { return SC_RST_SP_EVENT_INFO_.CurValue_; }
    std::string URL_Button_() const;
    std::string URL_Main_() const;

    void Receive_SP_Event_Info(const SC_RST_SP_EVENT_INFO& record);
    void Receive_SP_Event_Change(const SC_RST_SP_EVENT_CHANGE& record);

    // The open popup's refresh, called after each change.
    std::function<void()> onSP_Event_Change_;

private:
    SC_RST_SP_EVENT_INFO SC_RST_SP_EVENT_INFO_;
};

}  // namespace zelk
