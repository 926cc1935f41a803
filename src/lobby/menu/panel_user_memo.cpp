/*
 * Sends the player's message to the operators. OnBTN_Send trims, cuts and checks the text;
 * Send_Admin_Memo cuts it again, so that other callers keep to the limit too, and adds the game's
 * version.
 */
#include "lobby/menu/panel_user_memo.h"

#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/popup/tell.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "lobby/menu/user_memo_records.h"
#include "net/send_functions.h"
#include "ui/layout.h"
#include "ui/text/trimmed.h"
#include "ui/text/utf16.h"

namespace zelk {

void SendFunctions::Send_Admin_Memo(std::string_view message) {
    SendPacket(CS_USER_MEMO{.Message_ = std::string(ui::utf16Prefix(message, kLongestMemo)),
                            .Version_ = ConstValues::BundleVersion_});
}

void Panel_UserMemo::bind(const ui::Layout& view) {
    Input_Message_ = view.find<ui::Input>("Input_Message_");
    view.onClick("BTN_Send", this, &Panel_UserMemo::OnBTN_Send);
}

void Panel_UserMemo::OnBTN_Send() {
    // Trimming comes first, so that blanks at the ends do not use up the permitted length.
    const std::string text(ui::utf16Prefix(ui::trimmed(Input_Message_->text()), kLongestMemo));
    // Text that is empty or fails the check is dropped without a word, and the window stays open
    // with what was typed.
    if (text.empty() || !ConstFunctions::IsUTF3Byte(text)) return;

    if (StringManager::Instance().IsMatched(text)) {
        tell(STRING_NUMBER::NOT_ALLOWED_CHARACTER);
        Input_Message_->setText("");
        return;
    }
    SendFunctions::Send_Admin_Memo(text);
    tell(STRING_NUMBER::FINISH_SEND_MESSAGE_TO_ADMIN);
    Hide();
}

}  // namespace zelk
