#pragma once

#include "games/common/view/sliding_bar.h"
#include "ui/layout.h"
#include "ui/sprite.h"

namespace zelk {

class ChipWallet;
class Timer_Button_Shuffle;

// The bars along the top and the bottom of the Baccarat table, which come and go with the round.
class InGameControls : public Component {
public:
    void Init();
    // Takes where the bars stand now as where they are shown.
    void SavePos();
    // Fills the wallet from the table's room.
    void SetChipSprite();

    void ShowHIdeUIUpper(bool bShow, float fMoveTime) { Buttons_Upper_.slide(bShow, fMoveTime); }
    void ShowHideUIRoot(bool bShow, float fMoveTime);
    // False while it slides.
    bool isUpperShown() const { return Buttons_Upper_.isShown(); }

    void ShowClear();
    void ShowSameBet();
    void ShowHide_SwapBet();
    // What the player has won or lost at this table.
    void SetRvenue(int64_t value);

    Ref<Timer_Button_Shuffle> Timer_Button_Shuffle_;

private:
    void awake() override;

    void OnBTN_ChangeOpenStyle();
    void OnBTN_ReverseBet();

    ui::Layout view_;
    SlidingBar Buttons_Upper_;
    SlidingBar Buttons_Root_;
    SlidingBar Object_Wallet_;
    Ref<ChipWallet> wallet_;
    Ref<ui::Sprite> Button_Swap_;
};

}  // namespace zelk
