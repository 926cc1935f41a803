#pragma once

#include <optional>

#include "minigames/random_box_cell.h"

namespace zelk {

namespace engine {
class Tween;
}

// The cell of a limited random box, whose boxes come in batches that every player opens together: its stock, an
// explanation with the top prize and the batch size, the count of openings and the recent winners. Each opening
// shows its own prize; a run ends early when a new batch starts.
class KR_ShopItem_LimitRandomBox : public RandomBoxRunCell {
public:
    void SetData(int index);
    void RefreshData();
    void OnLimitRandomBox_Info();
    void OnLimit_Change_Event(const SC_RST_LIMIT_RANDOM_BOX_CHANGE& change);
    void LeftCount();
    void Buy() override;
    void OnRandomBox_Use(const SC_RST_LIMIT_RANDOM_BOX_USE& result);
    void RandomBox_OutAni();
    void RandomBox_Use();

    std::optional<SC_RST_LIMIT_RANDOM_BOX_USE> pSC_RST_LIMIT_RANDOM_BOX_USE_;
    // The stock as it stood when the last use was asked.
    int32_t LeftCount_ = 0;

protected:
    uint8_t needType() const override { return box().NeedType_; }
    int64_t needValue() const override { return box().NeedValue_; }
    uint8_t isUse() const override { return box().IsUse_; }
    void ShowList() override;
    void bindCell() override;

private:
    const LIMIT_RANDOM_BOX_REWARD_DATA_SHOW& box() const;
    void onDestroy() override;
    void stopPose();
    void sendUse();

    Ref<engine::Animator> Out_Animator_;
    Ref<ui::Label> Label_LeftCount_;
    Ref<engine::Tween> TS_LeftCount_;
    Ref<engine::Tween> TC_LeftCount_;
    Ref<ui::Label> Label_Explanation_;
    Ref<ui::Label> Const_Label_LeftCount_;
};

}  // namespace zelk
