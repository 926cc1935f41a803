#pragma once

#include "ui/sprite.h"

namespace zelk {

// The ring that shows how much of the time for opening cards is used. The server ends the phase, not this.
class OpenTimer : public Component {
public:
    // 0 hides it.
    void Show(float ftime);

private:
    void awake() override;
    void update() override;

    Ref<ui::Sprite> Sprite_Circle_;
    float RunTime_ = 0;
    float Elapsed_Time_ = 0;
};

// What surrounds the raised cards: the buttons that open them at once, the timer and the dimming of the table.
class Panel_Ingame_Things : public Component {
public:
    void Init();
    void ShowOpenButton();
    void HideOpenButton(int nwhere);
    void HideOpenButtonAll();
    void ShowOpenTimer(float time);
    // Moves the timer there, in the interface over the table, where it keeps its place on any screen.
    void standTimerAt(Node& place);

private:
    void awake() override;
    void OnBTN_Open_1();
    void OnBTN_Open_2();

    Ref<Node> Button_Open_1_;
    Ref<Node> Button_Open_2_;
    Ref<OpenTimer> OpenTimer_;
    Ref<Node> Gradation_;
};

}  // namespace zelk
