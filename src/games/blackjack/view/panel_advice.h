#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace zelk {

// Four buttons that tell the table, through its chat, what the player would do.
class Panel_Advice : public Component {
public:
    // Dropped within a second of the last one.
    void Send_Message(std::string_view message);

private:
    void awake() override;

    void OnBTN_Hit() { Send_Message("Hit"); }
    void OnBTN_Stay() { Send_Message("Stay"); }
    void OnBTN_Split() { Send_Message("Split"); }
    void OnBTN_Double() { Send_Message("Double"); }

    double fLastSendTime_ = 0;
};

}  // namespace zelk
