#pragma once

#include <cstdint>

#include "family/protocol/city_war_records.h"
#include "foundation/window.h"

namespace zelk {

// The own family's war rewards: chips, soldiers and city gold of the last turn and in all. It shows the figures of
// the last reply until the next one comes.
class CW_Popup_RewardHistory : public Window {
public:
    static constexpr WindowTraits kWindow{"CW_Popup_RewardHistory_", WindowKind::SubPanel, WindowHome::Scene};

    CW_Popup_RewardHistory();

    void Show() { open(); }
    void SetHistoryData(const SC_CW_RST_REWARD_HISTORY& reply);

    int64_t TotalRewardChip = 0;
    int64_t TotalRewardSoldier = 0;
    int64_t TotalRewardCwMoney = 0;
    int64_t LastRewardChip = 0;
    int64_t LastRewardSoldier = 0;
    int64_t LastRewardCwMoney = 0;

private:
    void refresh() override;
    Routine DisplayReward();
};

}  // namespace zelk
