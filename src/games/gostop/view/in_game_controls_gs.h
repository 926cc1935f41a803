#pragma once

#include <functional>

#include "engine/core/node.h"
#include "ui/layout.h"

namespace zelk {

namespace ui {
class Label;
}

// The table's buttons: a game against the robot, leaving, the emoticons and the slot machine at the table.
class InGameControls_GS : public Component {
public:
    Ref<Node> Button_GameStart_;
    Ref<ui::Label> Label_GameStart_;
    Ref<ui::Label> Label_Exit_;
    Ref<ui::Label> Label_Emoticon_;
    Ref<Node> BTN_InGameSlot_;

    // What the buttons ask of the table.
    std::function<void()> gameStart;
    std::function<void()> emoticons;
    std::function<void()> exit;

    void Init();
    void Clear() { Set_Button_GameStart(false); }
    void Set_Button_GameStart(bool bStart);
    bool isGameStartShown() const { return Button_GameStart_->activeSelf(); }

    void OnBTN_GameStart();
    void OnBTN_Emoticon();
    // Also the back key's, while no window of the table is open.
    void OnBTN_Exit();
    void OnBTN_InGameSlot();

private:
    void awake() override;

    ui::Layout view_;
};

}  // namespace zelk
