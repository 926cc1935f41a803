/*
 * Hands InviteManager either the trimmed code the player typed or kNoCode when he closes the
 * window. Both ways out call SetCode before Hide, so the manager has the answer by the time the
 * window goes.
 */
#include "social/panel_invite.h"

#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "social/invite_manager.h"
#include "ui/input.h"
#include "ui/layout.h"
#include "ui/text/trimmed.h"
#include "ui/text/utf16.h"

namespace zelk {

void Panel_Invite::bind(const ui::Layout& view) {
    Input_Code_ = view.find<ui::Input>("Input_Code_");
    view.onClick("BTN_Enter", this, &Panel_Invite::OnBTN_Enter);
    view.onClick("BTN_CloseInvite", this, &Panel_Invite::OnBTN_Close);
    // Submitting from the keyboard takes the same path as the button, click sound included.
    Input_Code_->submitted.connect(this, &Panel_Invite::OnBTN_Enter);
}

void Panel_Invite::refresh() {
    view().setText("Label_Explain_", tr(STRING_NUMBER::INVETE_EXPLAINE2));
    view().setText("Label_Enter_", tr(STRING_NUMBER::WORD_CONFIRM));
    Input_Code_->placeholder().setText(tr(STRING_NUMBER::INVITE_CODE));
}

void Panel_Invite::OnBTN_Enter() {
    playSound(SOUND_NUMBER::CLICK);
    std::string code = ui::trimmed(Input_Code_->text());
    if (ui::utf16Length(code) > InviteManager::kLongestEntry)
        code = ui::utf16Prefix(code, InviteManager::kLongestEntry - 1);
    InviteManager::Instance().SetCode(code);
    Hide();
}

void Panel_Invite::OnBTN_Close() {
    // Drops a half-typed code, so it is not still in the input if the window is shown again.
    Input_Code_->clear();
    playSound(SOUND_NUMBER::CLICK);
    InviteManager::Instance().SetCode(InviteManager::kNoCode);
    Hide();
}

}  // namespace zelk
