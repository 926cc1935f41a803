#pragma once

#include <cstdint>
#include <string>

#include "foundation/enums/declarations.h"
#include "foundation/window.h"

namespace zelk {

namespace ui {
class Input;
}

// Writes a line for everyone to see, for a price in chips or in ZelkPoint. The day's count, the pause between two
// shouts and the balance are checked before the player confirms the line.
class Panel_Shout : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_Shout_", WindowKind::FullScreen, WindowHome::Scene};
    static constexpr double kPauseSeconds = 10;
    // The record holds 64 characters; the line keeps 63.
    static constexpr int kLongest = 63;
    static constexpr int kLengthAsked = 60;

    Panel_Shout();

    void Show() { open(); }
    void Hide() override;
    // Fills the form from the server's settings; also after the balance or the day's count changed.
    void Clear();
    void OnBTN_Close();
    void OnBTN_Send();
    // The confirmation's OK.
    void Send_Shout();
    void OnBTN_Chip(bool on);
    void OnBTN_Zelk(bool on);

    REWARD_TYPE chosenMoney() const { return UseRewardType_; }
    const std::string& waitingLine() const { return ShoutMessage_; }

private:
    void bind(const ui::Layout& view) override;
    void refresh() override;

    Ref<ui::Input> Input_Text_;
    // Survives closing while the lobby lasts, as the window does.
    double fLastSendTime_ = 0;
    REWARD_TYPE UseRewardType_;
    REWARD_TYPE Old_UseRewardType_;
    int64_t UseRewardValue_ = 0;
    std::string ShoutMessage_;
};

// The cost line: the options that have a price, joined by ", ".
std::string shoutCostText(REWARD_TYPE type1, int64_t value1, REWARD_TYPE type2, int64_t value2);

}  // namespace zelk
