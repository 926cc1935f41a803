/*
 * Shows its node in exchange for the lobby's top-right info, and reverses that once the lobby's
 * flag is off, which update() polls.
 */
#include "lobby/panel_for_hard_obj_deactive.h"

#include "lobby/lobby_event_receiver.h"
#include "lobby/top_bar/user_info.h"

namespace zelk {

void Panel_For_HardObj_Deactive::Show() {
    if (node().activeInHierarchy() || IsAnim) return;
    node().setActive(true);
    LobbyEventReceiver::GetInst()->UserInfo_->Hide_TopRightInfo();
    startRoutine(EM_Switch(true));
}

void Panel_For_HardObj_Deactive::Hide() {
    if (!node().activeInHierarchy() || IsAnim) return;
    LobbyEventReceiver::GetInst()->UserInfo_->Show_TopRightInfo();
    startRoutine(EM_Switch(false));
}

// Show() has already activated the node, so there this only holds IsAnim for the frame; for Hide()
// it does the switching off.
Routine Panel_For_HardObj_Deactive::EM_Switch(bool shown) {
    IsAnim = true;
    co_await nextFrame();
    IsAnim = false;
    node().setActive(shown);
}

void Panel_For_HardObj_Deactive::update() {
    if (!LobbyEventReceiver::GetInst()->IsNeedToDeactiveHardObj) Hide();
}

}  // namespace zelk
