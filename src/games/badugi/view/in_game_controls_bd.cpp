/*
 * Runs the Badugi card row: four card buttons, pass and change, the auto-select switch and the
 * mission display. The card buttons pass their index to the Player_BD hand and then take their
 * colour from its raised state. Pass and change either send at once or, while bCard_Reserve_ is
 * set, are only remembered as a choice made ahead. bindCards has to run before Init, which paints
 * the bound buttons and slides the bound bar.
 */
#include "games/badugi/view/in_game_controls_bd.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "games/badugi/view/player_bd.h"
#include "games/common/view/card_missions.h"
#include "platform/preferences.h"
#include "ui/sprite.h"
#include "ui/toggle.h"

namespace zelk {
namespace {

constexpr float kSlide = 0.7f;
const Color kRaised = Color::bytes(0, 255, 139);
const Color kLowered = Color::bytes(255, 249, 216);
const Color kWhite = Color::bytes(255, 255, 255);

// The button must be bound already; one without a sprite among its children is left unpainted.
void paint(const Ref<Node>& button, Color colour) {
    if (const Ref<ui::Sprite> face = button->getInChildren<ui::Sprite>()) face->setColor(colour);
}

}  // namespace

// The hand is kept as a plain pointer and is not owned, so it must outlive the use of these
// buttons. The node names count from 1 and the indexes from 0: Card_1 is index 0.
void InGameControls_BD::bindCards(const ui::Layout& cards, Player_BD& hand) {
    cards_ = cards;
    hand_ = &hand;
    for (int index = 0; index < 4; ++index) {
        const std::string name = fmt::format("Card_{}", index + 1);
        Buttons_Card_Number_.at(index) = cards_.node(name);
        cards_.onClick(name, this, [this, index] { OnBTN_Card(index); });
    }
    cards_.onClick("BTN_Pass", this, [this] { OnBTN_Pass(); });
    cards_.onClick("BTN_Change", this, [this] { OnBTN_Change(); });
    cards_.onToggle("BTN_AutoSelect", this, [this](bool) { OnBTN_Badugi_AutoSelect_OnOff(); });
    Card_ = SlidingBar(cards_.node("Card_"), SlidingBar::kBelowScreen);
    missionHelpTitle_ = STRING_NUMBER::BADUGI_MISSION_EXPLAIN_OVER;
}

void InGameControls_BD::MissionData(const SC_BD_MISSION_DATA& missions) {
    for (const BD_MISSION_DATA& mission : missions.MissionData_) {
        STRING_NUMBER hand{};
        switch (mission.Hand_) {
            case BadugiMissionHand::Golf: hand = STRING_NUMBER::WORD_GOLF; break;
            case BadugiMissionHand::Second: hand = STRING_NUMBER::WORD_SECOND; break;
            case BadugiMissionHand::Third: hand = STRING_NUMBER::WORD_THRID; break;
            // Other hands are skipped before the display call, so they cannot overwrite a mission
            // already shown.
            default: continue;
        }
        showCardMission(view_, 0, hand, mission.RewardType_, mission.RewardValue_);
    }
}

void InGameControls_BD::Init() {
    InGameControls_PK::Init();
    bCardButtons_Show_ = true;
    // A move time of 0 gets past the check for an unchanged state, so the row is put away whatever
    // its state was.
    ShowHide_CardButtons(false, 0);
    Buttons_Card_ColorClear();
    Clear_Card_Reserve();
}

void InGameControls_BD::ShowHide_CardButtons(bool bShow, float fMoveTime) {
    // A timed slide to the state already held is ignored, so that repeated calls do not restart
    // it.
    if (fMoveTime > 0 && bCardButtons_Show_ == bShow) return;
    bCardButtons_Show_ = bShow;
    Card_.slide(bShow, fMoveTime);
    // Cards may have been raised while the row was hidden, so the colours are read afresh from the
    // hand.
    if (bShow) Set_Buttons_Card_Number_Color();
}

// The hand flips the raised state at the start of the move, so the colour read next is already the
// new one. If the hand ignores the press because the card is still moving, the colour stays as it
// was.
void InGameControls_BD::OnBTN_Card(int index) {
    hand_->OnBTN_Card(index);
    Set_Buttons_Card_Color(index);
}

void InGameControls_BD::OnBTN_Pass() {
    // The reserve flag decides both things: the pass is noted as chosen ahead, and PassCard is
    // told not to send it yet.
    bPass_Reserve_ = bCard_Reserve_;
    hand_->PassCard(bPass_Reserve_);
    ShowHide_CardButtons(false, kSlide);
}

// With no card raised nothing is sent and nothing is chosen ahead: the row stays for the player to raise some.
void InGameControls_BD::OnBTN_Change() {
    if (!hand_->ChangeCard(bCard_Reserve_)) return;
    bChange_Reserve_ = bCard_Reserve_;
    ShowHide_CardButtons(false, kSlide);
}

void InGameControls_BD::Set_Buttons_Card_Color(int index) {
    paint(Buttons_Card_Number_.at(index), hand_->isUpDown(index) ? kRaised : kLowered);
}

void InGameControls_BD::Set_Buttons_Card_Number_Color() {
    for (int index = 0; index < 4; ++index) Set_Buttons_Card_Color(index);
}

void InGameControls_BD::Buttons_Card_ColorClear() {
    for (const Ref<Node>& button : Buttons_Card_Number_) paint(button, kWhite);
}

// A player without a stored choice gets the switch turned on, and that is stored at once. Of the
// stored numbers only 1 means on.
void InGameControls_BD::LoadAutoSelectOnOff() {
    platform::Preferences& stored = platform::preferences();
    if (stored.has(KEY_PLAYERPREFAB_BADUGI_AUTOSELECT)) {
        AutoSelect = stored.getInt(KEY_PLAYERPREFAB_BADUGI_AUTOSELECT) == 1;
    } else {
        AutoSelect = true;
        stored.setInt(KEY_PLAYERPREFAB_BADUGI_AUTOSELECT, 1);
    }
    cards_.find<ui::Toggle>("BTN_AutoSelect")->setOn(AutoSelect);
}

bool InGameControls_BD::isAutoSelectChecked() const {
    return cards_.find<ui::Toggle>("BTN_AutoSelect")->isOn();
}

// The new state comes from AutoSelect and not from the value the toggle reports, so the toggle is
// then set to match and the result is stored as 1 or 0.
void InGameControls_BD::OnBTN_Badugi_AutoSelect_OnOff() {
    log::debug("OnBTN_Badugi_AutoSelect_OnOff");
    AutoSelect = !AutoSelect;
    cards_.find<ui::Toggle>("BTN_AutoSelect")->setOn(AutoSelect);
    platform::preferences().setInt(KEY_PLAYERPREFAB_BADUGI_AUTOSELECT, AutoSelect ? 1 : 0);
}

}  // namespace zelk
