/*
 * Offers shuffle buttons for a limited time, with rings that fill as it runs out. Show starts the
 * time with Button_Shuffle, and ShowSecondButtons swaps that for Root_Shuffle2 without touching
 * the time. update advances LifeTimeCnt, redraws the rings and calls Hide at the end; clicks go
 * out as signals and do not hide it.
 */
#include "widgets/table/timer_button_shuffle.h"

#include "engine/core/clock.h"
#include "ui/layout.h"
#include "ui/sprite.h"

namespace zelk {

void Timer_Button_Shuffle::awake() {
    const auto view = ui::Layout::load(node(), "widgets/timer_button_shuffle");
    Button_Shuffle = view.find("Button_Shuffle");
    Root_Shuffle2 = view.find("Root_Shuffle2");
    // The rings are filled alike, hidden or not, so ShowSecondButtons needs no refresh.
    for (const auto* ring : {"Slider_Button_Shuffle", "Slider_Button_Shuffle_All", "Slider_Button_Shuffle_Remain"}) {
        rings_.push_back(view.find<ui::Sprite>(ring));
    }
    view.onClick("Button_Shuffle", this, [this] { shuffleClicked.emit(); });
    view.onClick("Button_Shuffle_All", this, [this] { shuffleAllClicked.emit(); });
    view.onClick("Button_Shuffle_Remain", this, [this] { shuffleRemainClicked.emit(); });
    node().setActive(false);
}

void Timer_Button_Shuffle::Show(int pTime) {
    if (IsShuffleDone) return;
    Button_Shuffle->setActive(true);
    Root_Shuffle2->setActive(false);
    LifeTimeCnt = 0;
    LifeTime = static_cast<float>(pTime);
    // Empties the rings of an earlier offer before the node appears.
    refreshRings();
    node().setActive(true);
}

void Timer_Button_Shuffle::ShowSecondButtons() {
    Button_Shuffle->setActive(false);
    Root_Shuffle2->setActive(true);
}

void Timer_Button_Shuffle::Hide() {
    LifeTime = 0;
    LifeTimeCnt = 0;
    node().setActive(false);
}

void Timer_Button_Shuffle::update() {
    if (LifeTimeCnt >= LifeTime) {
        Hide();
        return;
    }
    LifeTimeCnt += gameClock().delta();
    // The rings turn a hair a frame: in the window they step five times a second, on frames of the screen's ambient
    // effects, and not on frames of their own.
    if (gameClock().ambientStepDue(engine::kAmbientHertz / 2)) refreshRings();
}

void Timer_Button_Shuffle::refreshRings() {
    // Keeps a pTime of 0 from dividing by zero; update then hides the offer on its first frame.
    if (LifeTime <= 0) return;
    for (const Ref<ui::Sprite>& ring : rings_) ring->setFillAmount(LifeTimeCnt / LifeTime);
}

}  // namespace zelk
