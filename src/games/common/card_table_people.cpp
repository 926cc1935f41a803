// Chat, emoticons, marks, buddies, scouting and a player's details.

#include "family/panel_scout_allow_deny.h"
#include "foundation/enums/game_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "games/common/card_table.h"
#include "lobby/etc/manager_etc.h"
#include "profile/panel_user_info_manager.h"
#include "profile/protocol/profile_requests.h"
#include "social/buddy_manager.h"
#include "social/panel_buddy_allow_deny.h"
#include "social/panel_chat.h"
#include "social/panel_emoticon.h"
#include "ui/text/format.h"
#include "ui/text/markup.h"
#include "widgets/table/seat_records.h"

namespace zelk {
namespace {

// The bracketed parts are colour markup, so the name for {0} and the message for {1} must have
// gone through escapeMarkup before they are filled in.
constexpr std::string_view kHighlightedChatLine = "[FF67A3]{0} [A0A0A0]{1}";
constexpr std::string_view kPlainChatLine = "[787878]{0} [A0A0A0]{1}";

template <class Panel>
void toggle(Panel& panel) {
    if (panel.isOpen()) {
        panel.Hide();
    } else {
        panel.Show();
    }
}

}  // namespace

void CardTable::Receive_Chat(const SC_RST_CHAT& chat) {
    const int seat = chat.SeatIndex_;
    const SeatOccupant* speaker = occupant(seat);
    // A table may have no chat panel; then the message does not appear over the seat either.
    if (!isHeard(seat) || !Panel_Chat_) return;
    if (!speaker) {
        if (traits_.logsEmptySeatChat) Panel_Chat_->AddChat({});
        return;
    }

    const std::string message = ui::escapeMarkup(chat.Message_);
    // Two flags are compared: where highlightsOwnChat is true the player's own lines stand out,
    // and where it is false the lines of the other seats do.
    const bool highlighted = isOwnSeat(seat) == traits_.highlightsOwnChat;
    const std::string_view line = highlighted ? kHighlightedChatLine : kPlainChatLine;
    Panel_Chat_->AddChat(ui::format(line, ui::escapeMarkup(speaker->UserName_), message));
    seatWidget(seat).Show_Chat(chat.Message_);
}

void CardTable::Receive_Emoticon(const SC_RST_EMOTICON& emoticon) {
    if (isHeard(emoticon.SeatIndex_)) seatWidget(emoticon.SeatIndex_).Show_Emoticon(emoticon.Type_, emoticon.Index_);
}

// Unlike chat and emoticons, marks ask only for an existing seat, not for one that is heard.
void CardTable::Make(const SC_USER_MARK_INGAME& record) {
    if (hasSeat(record.SeatIndex_)) seatWidget(record.SeatIndex_).SetFire_Mark(record.Marks_);
}

void CardTable::ShowUserInfo(int seat) {
    const SeatOccupant* player = occupant(seat);
    if (!player) return;
    // OnUserDataDetail_NEW reads the seat back from this field, so it is set before the request
    // goes out.
    UserDataDetail_SeatIndex_ = seat;
    PopupManager::GetInst()->OnOffWaitCircle(true);
    // Manager_ETC ends the wait circle.
    Manager_ETC::Instance().onUserDataDetail_NEW = [table = Ref<CardTable>(*this)](const SC_RST_USER_INFO& record) {
        if (table) table->OnUserDataDetail_NEW(record);
    };
    SendFunctions::ETC_Send_User_Data_Detail_NEW(player->UserID_);
}

void CardTable::OnUserDataDetail_NEW(const SC_RST_USER_INFO& record) {
    const int seat = UserDataDetail_SeatIndex_;
    const SeatOccupant* player = occupant(seat);
    // The seat is looked up again, since the player may have left while the answer was under way;
    // then no window opens.
    if (!player) return;
    sharedWindow<Panel_UserInfoManager>().showAtTable(game(), record, *player, familyAt(seat), isOwnSeat(seat));
}

void CardTable::hideUserInfo() {
    if (const auto window = ifOpen<Panel_UserInfoManager>()) window->Hide();
}

// Of the panels held here only chat may be null; the emoticon and buddy panels must exist before
// this is called.
void CardTable::hideSocialWindows() {
    hideUserInfo();
    Panel_Emoticon_->Hide();
    if (Panel_Chat_) Panel_Chat_->Hide();
    Panel_BuddyAllowDeny_->Hide();
    BuddyManager::Instance().BuddyCount_Button_Refesh();
}

// FiveSeatTable calls this whenever it clears a hand, so it leaves the chat and emoticon panels as
// they are.
void CardTable::closeBuddyPrompt() {
    Panel_BuddyAllowDeny_->Hide();
    BuddyManager::Instance().BuddyCount_Button_Refesh();
}

void CardTable::BuddyChat(std::string_view message) {
    ownWidget().Show_Chat(message);
}

void CardTable::BuddyCountOnOff(bool on) {
    ownWidget().BuddyCountOnOff(on);
}

void CardTable::ScoutCountOn(bool on) {
    ownWidget().ScoutCountOn(on);
}

void CardTable::OnBTN_Chat() {
    if (Panel_Chat_) toggle(*Panel_Chat_);
}

void CardTable::OnBTN_Emot() {
    toggle(*Panel_Emoticon_);
}

// The window opens only when a request is waiting.
void CardTable::OnBTN_BudyAllowDeny() {
    if (Panel_BuddyAllowDeny_->isOpen()) {
        Panel_BuddyAllowDeny_->Hide();
        return;
    }
    playSound(SOUND_NUMBER::CLICK);
    Panel_BuddyAllowDeny_->Show();
    // Show can leave the window closed, so its state is asked again and the count at the own seat
    // then goes off.
    if (!Panel_BuddyAllowDeny_->isOpen()) BuddyCountOnOff(false);
}

void CardTable::OnBTN_ScoutCount() {
    // Must come before toggle, which flips the state asked here; closing makes no click.
    if (!Panel_ScoutAllowDeny_->isOpen()) playSound(SOUND_NUMBER::CLICK);
    toggle(*Panel_ScoutAllowDeny_);
    // In these two games any press puts the count out, whether it opened or closed the window.
    if (game() == GAME_TYPE::BACCARAT || game() == GAME_TYPE::BLACKJACK_SOLO) ScoutCountOn(false);
}

}  // namespace zelk
