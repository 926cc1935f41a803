#pragma once

#include <vector>

#include "games/common/view/fading_panel.h"

namespace zelk {

class Pliv_TweenScale;

// Closes a round for the player: each hand against the dealer's, the side bets that paid, and what it all came to.
class Panel_Result_BJ : public FadingPanel {
public:
    // The caller runs it. The panel stays up afterwards.
    Routine Show();
    void Init() override;

private:
    void awake() override;

    // Where that hand of the box at a screen position is shown.
    ui::Layout cellOf(int place, int hand) const;
    void showTotals();
    Routine judgeHands();
    Routine judge(Ref<Pliv_TweenScale> icon, int64_t bet, int64_t won);
    Routine countWinnings();

    ui::Layout view_;
    // Perfect, coloured and mixed.
    std::vector<Ref<Pliv_TweenScale>> pairIcons_;
};

}  // namespace zelk
