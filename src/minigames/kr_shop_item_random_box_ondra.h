#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "ui/layout.h"

namespace zelk {

namespace engine {
class Animator;
}

namespace ui {
class Sprite;
class TextList;
}  // namespace ui

// The cell of the mascot's random box: up to three ways to pay, each with its own button, keys among them; a
// largest-prize line, the recent winners, a help view and the way to the player's card collection. One purchase is
// one request; the machine plays, a capsule comes out, and the prize goes to the mailbox or into the balances.
class KR_ShopItem_RandomBox_Ondra : public Component {
public:
    static constexpr int kOptions = 3;

    void bind(ui::Layout view);
    void SetData(int index);
    void RefreshData();
    void OnOndraRandomBox_Info();
    void OnBTN_Buy(const Node& button);
    void OnBTN_RewardInfo();
    void OnBTN_GoTo_OndraCollection();
    void OnBTN_Help_OndraRandomBox();
    void Buy();
    void OnOndraRandomBox_Use();
    void RandomBox_OutAni();
    void OndraRandomBox_Use();

    bool IsFinishInit_ = false;
    // The normal box whose prize line and winners the cell shows; the tab gives 1.
    int32_t ItemIndex_ = 1;
    // The payment option last pressed, 0 to 2. Kept apart from ItemIndex_, so that a purchase does not turn the
    // prize line and the winners to another box's.
    int32_t PayIndex_ = 0;

private:
    void onDestroy() override;
    void ShowList();
    void restartShowList();
    Routine EM_ShowList();
    Routine EM_GoTo_OndraCollection();

    ui::Layout view_;
    Ref<engine::Animator> Animator_;
    Ref<engine::Animator> Out_Animator_;
    std::array<Ref<Node>, kOptions> holders_;
    std::array<Ref<Node>, kOptions> buttons_;
    std::array<Ref<ui::Sprite>, kOptions> Sprite_NeedType_;
    std::array<Ref<ui::Label>, kOptions> Label_Cost_;
    Ref<Node> Reward_Info_;
    Ref<ui::Label> Label_Reward_Max_;
    Ref<ui::Label> Const_Label_Reward_Info_Title_;
    Ref<ui::Label> Const_Label_GoTo_OndraCollection_;
    Ref<ui::TextList> UITextList_;
    Ref<Node> Parent_Help_;
    // Where the layout puts the options' holders and buttons, noted at the first fill.
    std::array<Vec3, kOptions> places_{};
    std::array<Vec3, kOptions> buttonPlaces_{};
    bool placesNoted_ = false;
    RoutineHandle showList_;
};

}  // namespace zelk
