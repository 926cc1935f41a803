#pragma once

#include <array>

#include "games/badugi/protocol/badugi_records.h"
#include "games/common/view/sliding_bar.h"
#include "games/poker/view/in_game_controls_pk.h"

namespace zelk {

class Player_BD;

// The player's own buttons at the Badugi table: the seven-card table's actions and answers chosen ahead, and the card
// row of the three changes, with its four card buttons, pass and change, which other seats' changes let the player
// choose ahead; and the switch that raises the cards to change by itself, kept in the stored settings.
class InGameControls_BD : public InGameControls_PK {
public:
    static constexpr std::string_view KEY_PLAYERPREFAB_BADUGI_AUTOSELECT = "badugi_autoselect";

    // The card row lies in `cards`; the card buttons work on the own hand.
    void bindCards(const ui::Layout& cards, Player_BD& hand);
    void Init();

    // The table's one mission: the last entry of a named hand holds the slot.
    void MissionData(const SC_BD_MISSION_DATA& missions);

    void ShowHide_CardButtons(bool bShow, float fMoveTime);
    bool isCardButtonsShown() const { return bCardButtons_Show_; }
    void OnBTN_1_Card() { OnBTN_Card(0); }
    void OnBTN_2_Card() { OnBTN_Card(1); }
    void OnBTN_3_Card() { OnBTN_Card(2); }
    void OnBTN_4_Card() { OnBTN_Card(3); }
    void OnBTN_Pass();
    void OnBTN_Change();
    void Set_Buttons_Card_Color(int index);
    void Set_Buttons_Card_Number_Color();
    void Buttons_Card_ColorClear();
    void Clear_Card_Reserve() { bCard_Reserve_ = bPass_Reserve_ = bChange_Reserve_ = false; }
    // A pass or a change chosen ahead.
    bool isChoiceReserved() const { return bPass_Reserve_ || bChange_Reserve_; }

    void LoadAutoSelectOnOff();
    // What the switch's check mark shows.
    bool isAutoSelectChecked() const;
    void OnBTN_Badugi_AutoSelect_OnOff();

    bool AutoSelect = true;
    bool bCard_Reserve_ = false;
    bool bPass_Reserve_ = false;
    bool bChange_Reserve_ = false;

private:
    void OnBTN_Card(int index);

    ui::Layout cards_;
    Player_BD* hand_ = nullptr;
    SlidingBar Card_;
    std::array<Ref<Node>, 4> Buttons_Card_Number_{};
    bool bCardButtons_Show_ = false;
};

}  // namespace zelk
