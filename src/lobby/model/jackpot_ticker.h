#pragma once

#include <cstdint>
#include <optional>

namespace zelk {

// Turns to the next slot machine every ten seconds, and counts up what its jackpot has grown by.
class JackpotTicker {
public:
    // Call it every frame. Gives the figure to show, when that has changed.
    std::optional<int64_t> advance(double now);

    uint8_t SlotIndex_ = 0;

private:
    bool turnToNextSlot(double now);

    int64_t JackpotBaseValue_ = 0;
    int64_t Jackpot_ = 0;  // added so far
    int64_t growthLeft_ = 0;
    int64_t step_ = 0;
    std::optional<double> fCheck_LeapGap_SlotIndex_;
    double fCheck_LeapGap_ShowJackpot_ = 0;
};

}  // namespace zelk
