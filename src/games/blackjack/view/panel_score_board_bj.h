#pragma once

#include "foundation/popup/shared_window.h"
#include "games/blackjack/model/score_info_manager_bj.h"
#include "games/blackjack/protocol/blackjack_round_records.h"
#include "games/common/view/sliding_panel.h"
#include "ui/toggle.h"

namespace zelk {

class ScoreColumns_BJ;

// The scoreboard of both Blackjack tables. It holds the shoe's rounds, and shows them.
class Panel_ScoreBoard_BJ : public SlidingPanel {
public:
    static constexpr WindowTraits kWindow{"Panel_ScoreBoard_BJ_", WindowKind::FullScreen, WindowHome::Scene};

    ScoreInfoManager_BJ& scores() { return scores_; }
    const ScoreInfoManager_BJ& scores() const { return scores_; }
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
    ScoreInfoManager_BJ scores_;
};

}  // namespace zelk
