#pragma once

#include <vector>

#include "foundation/enums/enum_numbers.h"
#include "games/blackjack/protocol/blackjack_round_records.h"
#include "games/common/view/sliding_bar.h"
#include "ui/layout.h"

namespace zelk {

namespace engine {
class Animator;
}
class ChipWallet;
class Timer_Button_Shuffle;

// The bars along the top and the bottom of both Blackjack tables, which come and go with the round, and the help boxes.
class InGameControls_BJ : public Component {
public:
    // Takes where the bars stand now as where they are shown.
    void SavePos();
    // Fills the wallet from the table's room.
    void SetChipSprite();
    // Only the upper row stays.
    void Init();

    // The deal bar and the action bar share a place: showing one hides the other.
    void ShowHide_Deals(bool bShow, float fMoveTime);
    void ShowHide_Actions(bool bShow, float fMoveTime);
    void ShowHide_Wallet(bool bShow, float fMoveTime) { Wallet_.slide(bShow, fMoveTime); }
    void ShowHide_Upper(bool bShow, float fMoveTime) { Buttons_Upper_.slide(bShow, fMoveTime); }
    // False while it slides.
    bool isUpperShown() const { return Buttons_Upper_.isShown(); }

    void OnAllButtons();
    void OnOffButtons(bool bOn, ACTION_BJ buttonidx) { Buttons_.at(toInt(buttonidx))->setActive(bOn); }
    void ChangeSameBetOrClear(bool isSameBet);
    void SelectChip(int cindex);
    void OnOffFreeChip(bool bShow) { view_.show("Button_FreeChip_", bShow); }
    void MissionData(const blackjack::Missions& missions);

    Ref<Timer_Button_Shuffle> Timer_Button_Shuffle_;

private:
    void awake() override;
    void bindBetting();
    void bindActions();
    void bindShortcuts();

    void OnBTN_Chip_MaxBet();
    void OnBTN_ClearChip();
    void OnBTN_DoubleBet();
    void OnBTN_Deal();
    void OnBTN_Pass();

    void OnBTN_Hit() { act(ACTION_BJ::HIT); }
    void OnBTN_Stand() { act(ACTION_BJ::STAY); }
    void OnBTN_DoubleDown() { act(ACTION_BJ::DOUBLEDOWN); }
    void OnBTN_Surrender() { act(ACTION_BJ::SURRENDER); }
    void OnBTN_Split() { act(ACTION_BJ::SPLIT); }
    void act(ACTION_BJ action);

    void OnBTN_MissionHelpOnOff();
    void OnBTN_PairHelpOnOff();

    ui::Layout view_;
    SlidingBar Buttons_Upper_;
    SlidingBar Buttons_Deal_;
    SlidingBar Buttons_Action_;
    SlidingBar Wallet_;
    Ref<ChipWallet> chips_;
    Ref<engine::Animator> Animator_Deal_;
    Ref<Node> Root_MissionHelp_;
    Ref<Node> Root_PairHelp_;
    // By ACTION_BJ.
    std::vector<Ref<Node>> Buttons_;
};

}  // namespace zelk
