/*
 * Ties the buttons of the table's layout to handlers that play a click and pass the request on
 * through callbacks filled in from outside. awake() finds the nodes by name, so it has to run
 * before Init(), which writes the captions and sets which buttons show. With its callback unset,
 * the start or emoticon button only clicks.
 */
#include "games/gostop/view/in_game_controls_gs.h"

#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "games/common/view/betting_controls.h"
#include "slots/manager_slot.h"
#include "ui/label.h"
#include "widgets/table/seat_services.h"

namespace zelk {

void InGameControls_GS::awake() {
    view_ = ui::Layout(node());
    Button_GameStart_ = view_.find("BTN_GameStart");
    Label_GameStart_ = view_.find<ui::Label>("Label_GameStart_");
    Label_Exit_ = view_.find<ui::Label>("Label_Exit_");
    Label_Emoticon_ = view_.find<ui::Label>("Label_Emoticon_");
    BTN_InGameSlot_ = view_.find("BTN_InGameSlot_");
    view_.onClick("BTN_GameStart", this, &InGameControls_GS::OnBTN_GameStart);
    view_.onClick("BTN_Emoticon", this, &InGameControls_GS::OnBTN_Emoticon);
    view_.onClick("BTN_Exit", this, &InGameControls_GS::OnBTN_Exit);
    view_.onClick("BTN_InGameSlot_", this, &InGameControls_GS::OnBTN_InGameSlot);
}

void InGameControls_GS::Init() {
    // The start button stays hidden until Set_Button_GameStart(true) is called.
    Set_Button_GameStart(false);
    Label_GameStart_->setText(tr(STRING_NUMBER::WORD_PLAY_ALONE));
    Label_Exit_->setText(tr("GS_WORD_GAME_OUT"));
    Label_Emoticon_->setText(tr("WORD_EMOTICON"));
    // The slot setting is read here only, so a change to it shows at the next Init().
    BTN_InGameSlot_->setActive(Manager_Slot::Instance().IsUseInGameSlot());
}

void InGameControls_GS::Set_Button_GameStart(bool bStart) {
    Button_GameStart_->setActive(bStart);
}

void InGameControls_GS::OnBTN_GameStart() {
    playSound(SOUND_NUMBER::CLICK);
    if (gameStart) gameStart();
}

void InGameControls_GS::OnBTN_Emoticon() {
    playSound(SOUND_NUMBER::CLICK);
    if (emoticons) emoticons();
}

void InGameControls_GS::OnBTN_Exit() {
    playSound(SOUND_NUMBER::CLICK);
    // The slot machine is closed before exit() runs, and also when no callback is set.
    seat_services::hideInGameSlot();
    if (exit) exit();
}

void InGameControls_GS::OnBTN_InGameSlot() {
    playSound(SOUND_NUMBER::CLICK);
    toggleInGameSlot();
}

}  // namespace zelk
