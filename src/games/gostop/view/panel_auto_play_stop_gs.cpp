/*
 * Shows the notice that auto play is running, with a button that asks to end it by sending the
 * choice 0. The button does not close the panel, which stays until Hide() is called.
 */
#include "games/gostop/view/panel_auto_play_stop_gs.h"

#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "games/gostop/protocol/send_functions_gs.h"
#include "games/gostop/view/panel_wai_collider_gs.h"

namespace zelk {

void Panel_AutoPlayStop_GS::awake() {
    view_ = ui::Layout(node());
    view_.onClick("BTN_AutoPlayStop", this, &Panel_AutoPlayStop_GS::OnBTN_AutoPlayStop);
    node().setActive(false);
}

void Panel_AutoPlayStop_GS::Show() {
    view_.setText("Label_Title_", tr("GS_AUTO_PLAYING"));
    view_.setText("Label_Explanation_", tr("GS_AUTO_PLAY_EXPLAIN"));
    view_.setText("Label_AutoPlayStop_", tr("GS_AUTO_PLAY_STOP"));
    node().setActive(true);
}

void Panel_AutoPlayStop_GS::Hide() {
    node().setActive(false);
}

void Panel_AutoPlayStop_GS::OnBTN_AutoPlayStop() {
    // The wait circle goes up before the request; without its panel the request is still sent.
    if (const Ref<Panel_WaiCollider_GS> wait = Panel_WaiCollider_GS::GetInst()) wait->OnOffWaitCircle(true);
    playSound(SOUND_NUMBER::CLICK);
    SendFunctions::GS_Send_Choose_AutoPlay(0);
}

}  // namespace zelk
