/*
 * Shows one waiting buddy request in a prompt and sends the player's answer. Show copies the
 * request out of BuddyManager before it fills the labels. Both answer buttons meet in answer,
 * which closes the prompt, raises the wait circle and sends the index from that copy.
 */
#include "social/panel_buddy_allow_deny.h"

#include "foundation/popup/popup_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"

namespace zelk {

void Panel_BuddyAllowDeny::awake() {
    view_ = ui::Layout::load(node(), "social/panel_buddy_allow_deny");
    view_.onClick("BTN_Allow", this, &Panel_BuddyAllowDeny::OnBTN_Allow);
    view_.onClick("BTN_Deny", this, &Panel_BuddyAllowDeny::OnBTN_Deny);
    view_.onClick("BTN_CloseAllowDeny", this, &Panel_BuddyAllowDeny::Hide);
    view_.hide("Prompt_");
}

bool Panel_BuddyAllowDeny::isOpen() const {
    return view_.node("Prompt_").activeSelf();
}

void Panel_BuddyAllowDeny::Show() {
    const BuddyInfo* waiting = BuddyManager::Instance().Get_WaitAllowMe();
    if (!waiting || waiting->BuddyData_.Status_ != BUDDY_STATUS::WAIT_ALLOW_ME) {
        view_.hide("Prompt_");
        return;
    }
    // The copy ties the answer to the request on screen: answer reads the index from here, even if
    // the manager has another request waiting by then.
    BuddyInfo_ = *waiting;
    view_.show("Prompt_");
    view_.setText("Label_Name_", BuddyInfo_.BuddyData_.UserName_);
    view_.setText("Const_Label_AllowDeny_", tr(STRING_NUMBER::BUDDY_REQUEST));
    view_.setText("Const_Label_Allow_", tr(STRING_NUMBER::BUDDY_ALLOW));
    view_.setText("Const_Label_Deny_", tr(STRING_NUMBER::BUDDY_DENY));
    PopupManager::GetInst()->EnableCollider_CollectionMission(true);
}

void Panel_BuddyAllowDeny::Hide() {
    // When the prompt is down already, the collider setting is left alone, so a stray call cannot
    // switch it off.
    if (!isOpen()) return;
    PopupManager::GetInst()->EnableCollider_CollectionMission(false);
    view_.hide("Prompt_");
}

void Panel_BuddyAllowDeny::answer(BUDDY_ALLOW_RESULT allow) {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
    PopupManager::GetInst()->OnOffWaitCircle(true, 60);
    SendFunctions::ETC_Send_BuddyAllowDeny(BuddyInfo_.BuddyData_.BuddyIndex_, allow);
}

void Panel_BuddyAllowDeny::OnBTN_Allow() {
    answer(BUDDY_ALLOW_RESULT::ALLOW);
}

void Panel_BuddyAllowDeny::OnBTN_Deny() {
    answer(BUDDY_ALLOW_RESULT::DENY);
}

}  // namespace zelk
