/*
 * Walks through slot numbers 1 to 10 and turns the caller's clock into jackpot figures. advance()
 * gives a slot's base value first and then raises it in steps until the growth is used up, while
 * turnToNextSlot() reloads base, growth and step.
 */
#include "lobby/model/jackpot_ticker.h"

#include <algorithm>

#include "slots/manager_slot.h"

namespace zelk {
namespace {

constexpr int kSlotCount = 10;
constexpr double kSecondsPerSlot = 10;
constexpr double kSecondsPerStep = 0.1;
constexpr int64_t kSteps = 50;

}  // namespace

std::optional<int64_t> JackpotTicker::advance(double now) {
    std::optional<int64_t> figure;
    if (!fCheck_LeapGap_SlotIndex_ || now - *fCheck_LeapGap_SlotIndex_ >= kSecondsPerSlot) {
        if (!turnToNextSlot(now)) return std::nullopt;
        figure = JackpotBaseValue_;
    }
    if (now - fCheck_LeapGap_ShowJackpot_ < kSecondsPerStep) return figure;

    fCheck_LeapGap_ShowJackpot_ = now;
    if (growthLeft_ <= 0) return figure;
    const int64_t added = std::min(growthLeft_, step_);
    growthLeft_ -= added;
    Jackpot_ += added;
    return JackpotBaseValue_ + Jackpot_;
}

// A number that has no slot machine costs one frame.
bool JackpotTicker::turnToNextSlot(double now) {
    auto& slots = Manager_Slot::Instance();
    // Slot 10 wraps to 1, as 10 % 10 + 1 is 1.
    SlotIndex_ = static_cast<uint8_t>(SlotIndex_ % kSlotCount + 1);
    if (!slots.SlotInfoList_.contains(SlotIndex_)) return false;

    JackpotBaseValue_ = slots.GetJackpot_Old(SlotIndex_);
    growthLeft_ = slots.GetAddJackpot(SlotIndex_);
    Jackpot_ = 0;
    // A growth of 1030 gives 51 steps of 20 and a last one of 10; a growth below 50 still moves by
    // 1.
    step_ = std::max<int64_t>(1, growthLeft_ / kSteps);
    fCheck_LeapGap_SlotIndex_ = now;
    return true;
}

}  // namespace zelk
