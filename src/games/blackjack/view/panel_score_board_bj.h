#pragma once

#include "games/blackjack/protocol/blackjack_round_records.h"
#include "games/common/view/sliding_panel.h"

namespace zelk {

class ScoreColumns_BJ;

// The scoreboard of both Blackjack tables. It shows ScoreInfoManager_BJ.
class Panel_ScoreBoard_BJ : public SlidingPanel {
public:
    void Init();
    // Empties the model too.
    void Clear();
    // Replaces the model's rounds with the server's.
    void showHistory(const blackjack::ShoeHistory& history);
    void Refresh();
    // Only that round, if the model has it.
    void Refresh(int64_t GameIndex);

private:
    void awake() override;
    bool opensByItself() const override { return CheckBox_Auto_->isOn(); }
    void onShowing() override;
    void OnBTN_AutoShow(bool on);

    Ref<ScoreColumns_BJ> columns_;
    Ref<ui::Toggle> CheckBox_Auto_;
};

}  // namespace zelk
