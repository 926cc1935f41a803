#pragma once

#include <vector>

#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace zelk {

namespace ui {
class Sprite;
}

// The offer to shuffle, which lapses when its rings are full. Add it to a bare node; it begins hidden. The table's
// controls answer its three buttons.
class Timer_Button_Shuffle : public Component {
public:
    void Show(int pTime);
    void ShowSecondButtons();
    void Hide();

    // The player has chosen a shuffle: offers are ignored until the table clears this.
    bool IsShuffleDone = false;

    Signal<> shuffleClicked;
    Signal<> shuffleAllClicked;
    Signal<> shuffleRemainClicked;

private:
    void awake() override;
    void update() override;
    void refreshRings();

    float LifeTime = 0;
    float LifeTimeCnt = 0;
    Ref<Node> Button_Shuffle;
    Ref<Node> Root_Shuffle2;
    std::vector<Ref<ui::Sprite>> rings_;
};

}  // namespace zelk
