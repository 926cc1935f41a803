/*
 * Takes what the player types at a table, limits its rate and length, and sends it by the request
 * of the table's own game. The button and the input's submit signal both end in OnBTN_SendChat,
 * which trims, checks the interval, cuts the line and clears the input. Lines to display come in
 * separately through AddChat, so sending does not touch the log.
 */
#include "social/panel_chat.h"

#include "engine/core/clock.h"
#include "foundation/enums/game_type.h"
#include "foundation/enums/reward_type.h"
#include "foundation/user_info_manager.h"
#include "games/baccarat/protocol/baccarat_requests.h"
#include "games/badugi/protocol/badugi_requests.h"
#include "games/blackjack/protocol/blackjack_requests.h"
#include "games/holdem/protocol/holdem_requests.h"
#include "games/poker/protocol/poker_requests.h"
#include "ui/input.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/text/trimmed.h"
#include "ui/text/utf16.h"
#include "ui/text_list.h"

namespace zelk {
namespace {

// The tables whose domain carries chat. The solo table's has none, so nothing typed there leaves the client.
void sendChat(GAME_TYPE game, std::string_view line) {
    switch (game) {
        case GAME_TYPE::BACCARAT: SendFunctions::Send_Chat(line); break;
        case GAME_TYPE::BLACKJACK: SendFunctions::BJ_Send_Chat(line); break;
        case GAME_TYPE::POKER: SendFunctions::PK_Send_Chat(line); break;
        case GAME_TYPE::BADUGI: SendFunctions::BD_Send_Chat(line); break;
        case GAME_TYPE::HOLDEM: SendFunctions::HD_Send_Chat(line); break;
        default: break;
    }
}

}  // namespace

Panel_Chat::Panel_Chat() : Window("social/panel_chat", {.dims = false, .backKeyCloses = false}) {}

void Panel_Chat::bind(const ui::Layout& view) {
    UIInput_Chat_ = view.find<ui::Input>("UIInput_Chat_");
    UITextList_ = view.find<ui::TextList>("UITextList_");
    Label_UserName_ = view.find<ui::Label>("Label_UserName_");
    UIInput_Chat_->changed.connect(this, &Panel_Chat::OnChange_Input);
    UIInput_Chat_->submitted.connect(this, &Panel_Chat::OnBTN_SendChat);
    view.onClick("BTN_Send", this, &Panel_Chat::OnBTN_SendChat);
    view.onClick("BTN_CloseChat", this, &Panel_Chat::OnBTN_Close);
}

void Panel_Chat::Show() {
    Label_UserName_->setText(UserInfoManager::Instance().UserNick_);
    open();
}

void Panel_Chat::OnBTN_Close() {
    Hide();
}

void Panel_Chat::AddChat(std::string_view message) {
    UITextList_->add(std::string(message));
}

void Panel_Chat::OnChange_Input() {
    Label_UserName_->setText(UIInput_Chat_->text());
}

void Panel_Chat::ClearInput() {
    UIInput_Chat_->clear();
    OnChange_Input();
}

// A pass moves the next allowed moment on; a refusal leaves it as it was, so repeated taps do not
// lengthen the wait. With 2 seconds, a pass at 10.0 stores 12.0: a try at 11.9 fails and one at
// 12.0 passes.
bool Panel_Chat::isTimeSecondCheck(float seconds) {
    const double now = gameClock().realNow();
    if (now < chat_check_realtime_) return false;
    chat_check_realtime_ = now + seconds;
    return true;
}

std::string Panel_Chat::lineToSend(std::string_view typed) {
    // The server relays the line as it is given: the table's chat is not filtered here.
    const std::string line = ui::trimmed(typed);
    // The count is in UTF-16 units and follows the trim, so outer spaces use none of the 63. A
    // trimmed line of 70 units goes out as its first 63.
    if (ui::utf16Length(line) <= kLongestLine) return line;
    return ui::utf16Prefix(line, kLongestLine);
}

void Panel_Chat::OnBTN_SendChat() {
    const std::string text = ui::trimmed(UIInput_Chat_->text());
    // Input of blanks alone skips the interval check and is just cleared, so it does not delay the
    // next real line.
    if (!text.empty()) {
        // A refused line stays in the input.
        if (!isTimeSecondCheck(kSendSeconds)) return;
        sendChat(UserInfoManager::Instance().GAME_TYPE_(), lineToSend(text));
    }
    ClearInput();
}

}  // namespace zelk
