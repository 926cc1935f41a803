#pragma once

#include "foundation/popup/shared_window.h"
#include "games/baccarat/protocol/baccarat_types.h"
#include "games/common/view/sliding_panel.h"

namespace zelk {

class ShoeRoads;

// The table's scoreboard: a small board that always hangs at the top of the screen, and the full one that a tap on it
// pulls down.
class Panel_ScoreBoard_New : public SlidingPanel {
public:
    static constexpr WindowTraits kWindow{"Panel_ScoreBoard_New_", WindowKind::FullScreen, WindowHome::Scene};

    // A new shoe.
    void Init();
    void Sync();
    // Records a game in the play model. It is not shown before DrawScore.
    void Add_A(const WinMarks& WinInfo, uint8_t Number);
    void DrawScore();
    // The card counters follow the play model's place in the shoe; the burn and the deal move them a card at a time.
    void SetCardCount();
    void Add_CardCount();

private:
    void awake() override;
    bool opensByItself() const override;
    void onShowing() override;
    void onShown() override { takeBackKey(); }
    void onHiding() override;

    Ref<ShoeRoads> roads_;
};

}  // namespace zelk
