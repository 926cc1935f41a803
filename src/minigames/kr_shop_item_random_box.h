#pragma once

#include <array>
#include <optional>

#include "minigames/random_box_cell.h"

namespace zelk {

// The cell of one normal random box: its price, its largest prize, a reward view of the prize kinds and the recent
// winners, a count of up to ten openings and the buy button. Each opening is one request; the machine plays two
// seconds for each result, the balances follow every opening, and the last prize shows in the reward effect.
class KR_ShopItem_RandomBox : public RandomBoxRunCell {
public:
    void SetData(int index);
    void RefreshData();
    void OnRandomBox_Info();
    void OnBTN_RewardInfo();
    void Buy() override;
    void OnRandomBox_Use(const SC_RST_RANDOM_BOX_USE& result);
    void RandomBox_Use();

    std::optional<SC_RST_RANDOM_BOX_USE> pSC_RST_RANDOM_BOX_USE_;

protected:
    uint8_t needType() const override { return box().NeedType_; }
    int64_t needValue() const override { return box().NeedValue_; }
    uint8_t isUse() const override { return box().IsUse_; }
    void ShowList() override;
    void bindCell() override;

private:
    const RANDOM_BOX_REWARD_DATA_SHOW& box() const;
    void onDestroy() override;
    Routine RandomBox_Use_DELAY();

    Ref<Node> Reward_Info_;
    Ref<ui::Label> Label_Reward_Max_;
    Ref<ui::Label> Const_Label_Reward_Info_Title_;
    std::array<Ref<ui::Label>, 3> Label_RewardType_;
    std::array<Ref<ui::Label>, 3> Label_RewardType_MaxMin_;
};

}  // namespace zelk
