/*
 * Shows one scouting offer as a prompt with an accept and a refuse button, and sends the player's
 * choice. Show takes the current offer from ScoutManager and keeps it in ScoutInfo_; both buttons
 * go through answer, which hides the prompt and sends that offer's sequence number. There is no
 * separate open flag: the active state of the node "Prompt_" is what isOpen reads.
 */
#include "family/panel_scout_allow_deny.h"

#include "family/scout_manager.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "ui/label.h"
#include "ui/text/format.h"
#include "ui/text/markup.h"

namespace zelk {

void Panel_ScoutAllowDeny::awake() {
    view_ = ui::Layout::load(node(), "family/panel_scout_allow_deny");
    view_.onClick("BTN_Allow", this, &Panel_ScoutAllowDeny::OnBTN_Allow);
    view_.onClick("BTN_Deny", this, &Panel_ScoutAllowDeny::OnBTN_Deny);
    view_.onClick("BTN_CloseAllowDeny", this, &Panel_ScoutAllowDeny::Hide);
    view_.hide("Prompt_");
}

bool Panel_ScoutAllowDeny::isOpen() const {
    return view_.node("Prompt_").activeSelf();
}

void Panel_ScoutAllowDeny::Show() {
    ScoutInfo_ = ScoutManager::Instance().Get_ScoutList_Now();
    if (!ScoutInfo_) {
        view_.hide("Prompt_");
        return;
    }
    view_.show("Prompt_");
    view_.setText("Label_Name_", ScoutInfo_->UserName_);
    // The family's name is another player's text: shown as written, never read as a colour mark.
    view_.setText("Const_Label_AllowDeny_",
                  ui::format("[3232ff]{0}[999999] {1}", ui::escapeMarkup(ScoutInfo_->FamilyName_),
                             tr("WORD_FAMILY_SIGN_UP_EXPLAIN")));
    view_.setText("Const_Label_Allow_", tr("WORD_SCOUT_ACCEPT"));
    view_.setText("Const_Label_Deny_", tr("WORD_SCOUT_REFUSE"));
    PopupManager::GetInst()->EnableCollider_CollectionMission(true);
}

void Panel_ScoutAllowDeny::Hide() {
    // With no prompt open there is nothing to undo, so a repeated Hide leaves the collection
    // mission's collider as it is.
    if (!isOpen()) return;
    PopupManager::GetInst()->EnableCollider_CollectionMission(false);
    view_.hide("Prompt_");
}

void Panel_ScoutAllowDeny::answer(SCOUT_ACCEPT_TYPE type) {
    playSound(SOUND_NUMBER::CLICK);
    // Hide leaves ScoutInfo_ in place, so the sequence number can still be read once the prompt is
    // gone.
    Hide();
    if (ScoutInfo_) SendFunctions::FM_Send_ScoutChoice(ScoutInfo_->ReqSeq_, type);
}

void Panel_ScoutAllowDeny::OnBTN_Allow() {
    answer(SCOUT_ACCEPT_TYPE::SRT_ACCEPT);
}

void Panel_ScoutAllowDeny::OnBTN_Deny() {
    answer(SCOUT_ACCEPT_TYPE::SRT_REFUSE);
}

}  // namespace zelk
