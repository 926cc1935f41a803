#pragma once

#include <cstdint>
#include <functional>

#include "foundation/base_singleton.h"
#include "minigames/protocol/pig_records.h"

namespace zelk {

// The golden piggy bank: the last state of the bank, which a hammer's payout changes in place.
class PigEventManager : public BaseSingleton<PigEventManager> {
public:
    // The saving below which a side cannot be broken.
    static constexpr int64_t kBreakMinimum = 10'000;

    void Receive_GoldPiggyBank_Info(const SC_RST_GOLDPIGGYBANK_INFO& info);
    void Receive_GoldHammer_Use(const SC_RST_GOLDHAMMER_USE& reply);
    // Adds a payout to the player's money and takes it out of the bank.
    void SetRewardType_Value(uint8_t RewardType, int64_t Value);

    bool isUse() const { return SC_RST_GOLDPIGGYBANK_INFO_.IsUse_ != 0; }
    int64_t PIG_Chip_() const { return SC_RST_GOLDPIGGYBANK_INFO_.Chips_; }
    int64_t PIG_Token_() const { return SC_RST_GOLDPIGGYBANK_INFO_.Chips2_; }
    int64_t PIG_MaxChip_() const { return SC_RST_GOLDPIGGYBANK_INFO_.MaxChips_; }
    int64_t PIG_MaxToken_() const { return SC_RST_GOLDPIGGYBANK_INFO_.MaxChips2_; }
    bool isMaxChips() const { return PIG_MaxChip_() > 0 && PIG_Chip_() >= PIG_MaxChip_(); }
    bool isMaxToken() const { return PIG_MaxToken_() > 0 && PIG_Token_() >= PIG_MaxToken_(); }
    bool isMax() const { return isMaxChips() || isMaxToken(); }
    // Whether a hammer may be swung: a side with a cap holds at least the minimum.
    bool canBreak() const {
        return (PIG_Chip_() >= kBreakMinimum && PIG_MaxChip_() > 0) ||
               (PIG_Token_() >= kBreakMinimum && PIG_MaxToken_() > 0);
    }

    SC_RST_GOLDPIGGYBANK_INFO SC_RST_GOLDPIGGYBANK_INFO_{};
    // The hammers held; mail adds the hammers it brings through it.
    int32_t& GoldHammerCount_ = SC_RST_GOLDPIGGYBANK_INFO_.ItemCount_;
    std::function<void(const SC_RST_GOLDHAMMER_USE&)> onGoldHammerUse_Result_;
};

}  // namespace zelk
