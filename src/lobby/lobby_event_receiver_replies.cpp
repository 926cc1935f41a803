// The replies that land in the lobby's controller.

#include "events/panel_event_viewer.h"
#include "events/panel_treasure_chest.h"
#include "events/protocol/campaign_records.h"
#include "foundation/const_functions.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/etc/manager_etc.h"
#include "lobby/lobby_event_receiver.h"
#include "lobby/lobby_label_changer.h"
#include "lobby/protocol/lobby_records.h"
#include "lobby/tables/panel_baccarat_start_new.h"
#include "lobby/tables/panel_black_jack_start.h"
#include "lobby/top_bar/user_info.h"
#include "profile/panel_rank.h"
#include "profile/panel_rank_new.h"
#include "slots/panel_mini_slot_new.h"
#include "slots/panel_slot_selection.h"
#include "social/panel_lobby_chat.h"
#include "social/panel_mail_v2.h"

namespace zelk {
namespace {

// Results from 2 to 9 are refusals that have a text of their own; 0 and 1 let the request through.
constexpr int kFirstChatRefusal = 2;
constexpr int kLastChatRefusal = 9;
constexpr uint8_t kPhotoBlocked = 2;

// Reaches the window whether or not it is open, so chat lines can be stored while the room is
// closed. refreshChatRoom, in contrast, redraws only an open room.
Panel_LobbyChat& chatRoom() {
    return sharedWindow<Panel_LobbyChat>();
}

void refreshChatRoom() {
    if (const auto room = ifOpen<Panel_LobbyChat>()) room->Refresh();
}

void enterChatRoom(const SC_RST_CHATROOM_INFO& room) {
    // A fee of zero or less enters at once, with no question asked.
    if (room.EnterFee_ < 1) {
        LobbyEventReceiver::Call_LobbyChatEnter();
        return;
    }
    const std::string fee = ui::format("\n {0} : {1:N0} {2}", tr(STRING_NUMBER::WORD_ENTER_CHAT_ROOM_COST),
                                       room.EnterFee_, ConstFunctions::GetRewardTypeString(room.EnterFeeRewardType_));
    // The request is handed to the popup as a callback rather than made here, so nothing is sent
    // on this path before the popup calls it. The fee text begins with a line break and so sits
    // below the question.
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::OK_CANCEL, tr(STRING_NUMBER::WORD_ENTER_CHAT_ROOM) + fee,
                                          LobbyEventReceiver::Call_LobbyChatEnter);
}

}  // namespace

void LobbyEventReceiver::Call_LobbyChatEnter() {
    SendFunctions::Send_LobbyChat_InOut(CHATROOM_REQ_TYPE::CRT_ENTER);
}

// The first reply only shows the button, so one that finds it showing answers a tap.
void LobbyEventReceiver::Receive_LobbyChat_Info(const SC_RST_CHATROOM_INFO& record) {
    Node& button = view_.node("BTN_LobbyChat");
    const bool open = record.IsUse_ != 0;
    // The button's state must be read before setActive changes it. The other way round, the first
    // reply would find the button showing and be taken for a tap. A tap on a room that has closed
    // gets the refusal, and then the button disappears.
    if (button.activeSelf()) open ? enterChatRoom(record) : tell(STRING_NUMBER::WORD_NO_ENTRY);
    button.setActive(open);
    Refresh_SubButton();
}

void LobbyEventReceiver::Receive_LobbyChat_InOut(const SC_RST_CHATROOM_ENTER_EXIT& record) {
    // Values above 9 are dropped first, so the next test really means 2 to 9. A result of 5 looks
    // up the text LOBBY_CHAT_RESULT_5.
    if (record.Result_ > kLastChatRefusal) return;
    if (record.Result_ >= kFirstChatRefusal) {
        tell(tr(ui::format("LOBBY_CHAT_RESULT_{0}", int{record.Result_})));
    } else if (record.Req_ == CHATROOM_REQ_TYPE::CRT_EXIT) {
        // Leaving empties the stored lines, so the next visit does not begin with the old
        // conversation.
        chatRoom().List_LobbyChat.clear();
    } else if (record.Req_ == CHATROOM_REQ_TYPE::CRT_ENTER) {
        chatRoom().Show();
    }
}

void LobbyEventReceiver::Receive_LobbyChat_Chat(const SC_RST_CHATROOM_CHAT& record) {
    chatRoom().List_LobbyChat.push_back(record.Result_);
    refreshChatRoom();
}

void LobbyEventReceiver::Receive_LobbyChat_OldList(const SC_RST_CHATROOM_CHAT_BEFORE& record) {
    auto& lines = chatRoom().List_LobbyChat;
    for (const CHATROOM_CHATDATA& line : record.ChatData_) {
        // Each line goes in at the very front, which reverses the record's order: 9, 8, 7 arriving
        // ahead of a stored 10 gives 7, 8, 9, 10. The record therefore has to list the newest line
        // first. Entries with sequence number 0 are skipped.
        if (line.Seq_ != 0) lines.insert(lines.begin(), line);
    }
    chatRoom().IsMore_ = record.IsMore_;
    refreshChatRoom();
}

void LobbyEventReceiver::CheckRewardPoint() {
    // The button stays hidden until Receive_RewardPoint brings it back, so it cannot be tapped
    // while the answer is pending.
    view_.hide("BTN_RewardPoint");
    SendFunctions::Send_RewardPoint();
}

void LobbyEventReceiver::Receive_RewardPoint(const SC_RST_REWARD_POINT& record) {
    // A value above 1 changes nothing: the address and the button stay as they are. A 0 hides the
    // button but keeps the last address.
    if (record.IsUse_ > 1) return;
    if (record.IsUse_ == 1) RewardPointURL = record.EventPageUrl_;
    view_.show("BTN_RewardPoint", record.IsUse_ == 1);
}

void LobbyEventReceiver::Receive_EventApply_Info(const SC_RST_EVENT_APPLY_INFO& record) {
    // A copy is kept because OnBTN_EventApply needs the record long after this call has returned.
    SC_RST_EVENT_APPLY_INFO_ = std::make_shared<SC_RST_EVENT_APPLY_INFO>(record);
    showPictureButton(view_.node("QvDownLoadTexture_EventApply"), record.Status_ != 0, record.Icon_Url_);
}

void LobbyEventReceiver::Receive_Tutorial_Info(const SC_RST_TUTORIAL_INFO& record) {
    // Stored on the user manager first, so the record is kept even when there is no lobby to take
    // the flag.
    UserInfoManager::Instance().SC_RST_TUTORIAL_INFO_ = std::make_shared<SC_RST_TUTORIAL_INFO>(record);
    if (const auto lobby = GetInst()) lobby->IsTutorialDone = record.isDone();
}

void LobbyEventReceiver::RefreshUserPhoto(uint8_t xUpload) {
    if (xUpload == kPhotoBlocked) tell(STRING_NUMBER::WORD_ADMIN_QUESTION_2);
    // Set before RefreshAll, so that the refresh runs with the new value already in place.
    UserInfoManager::Instance().PhotoUpload_ = xUpload;
    if (const auto lobby = GetInst()) lobby->UserInfo_->RefreshAll();
}

void LobbyEventReceiver::RefreshDailyRank(const std::string& showData) {
    // The circle comes down before the windows are looked up, so it goes away even if the player
    // closed the ranking while waiting.
    PopupManager::GetInst()->OnOffWaitCircle(false);
    if (const auto window = ifOpen<Panel_Rank>()) {
        window->RefreshDailyRank(showData);
    } else if (const auto board = ifOpen<Panel_Rank_NEW>()) {
        board->RefreshDailyRank(showData);
    }
}

void LobbyEventReceiver::RefreshGoldRank() {
    PopupManager::GetInst()->OnOffWaitCircle(false);
    if (const auto window = ifOpen<Panel_Rank>()) window->RefreshGoldRank();
}

void LobbyEventReceiver::RefreshHOFRank() {
    PopupManager::GetInst()->OnOffWaitCircle(false);
    if (const auto window = ifOpen<Panel_Rank>()) window->RefreshHOFRank();
    if (const auto board = ifOpen<Panel_Rank_NEW>()) board->RefreshHOFRank();
}

void LobbyEventReceiver::Baccarat_Start_Sync(const SC_RST_SCOREBOARD& record) {
    // Uses sharedWindow and not ifOpen, so the record reaches the window even when it is not
    // showing.
    sharedWindow<Panel_Baccarat_Start_NEW>().Sync(record);
}

void LobbyEventReceiver::BlackJack_Start_Sync(const SC_RST_SCOREBOARD_BJ& record) {
    sharedWindow<Panel_BlackJack_Start>().Sync(record);
}

void LobbyEventReceiver::Receive_SlotSipn(const SC_RST_SLOT_SPIN& record) {
    // Only the lowest-numbered open window gets the result; with slots 3 and 5 open, slot 3 takes
    // it and the search ends. SetJackpot below goes on to each open one.
    for (int slot = 1; slot <= Panel_MiniSlot_New::kSlots; ++slot) {
        if (const auto window = ifOpen<Panel_MiniSlot_New>(slot)) {
            window->Receive_SlotSipn(record);
            return;
        }
    }
}

void LobbyEventReceiver::SetJackpot() {
    for (int slot = 1; slot <= Panel_MiniSlot_New::kSlots; ++slot) {
        if (const auto window = ifOpen<Panel_MiniSlot_New>(slot)) window->SetJackpot();
    }
    if (const auto selection = ifOpen<Panel_Slot_Selection>()) selection->SetJackpot();
}

void LobbyEventReceiver::TimeBonus_Show() {
    if (const auto chests = ifOpen<Panel_TreasureChest>()) chests->TreasureChest_ChoiceAni();
}

void LobbyEventReceiver::DeleteMail(int64_t MailSeq) {
    if (const auto mailbox = ifOpen<Panel_Mail_V2>()) mailbox->DeleteMail(MailSeq);
}

void LobbyEventReceiver::Show_EventView() {
    if (Manager_ETC::Instance().SC_RST_EVENT_PAGE_.Count_ != 0) {
        sharedWindow<Panel_EventViewer>().Init();
    } else if (const auto banner = ifOpen<Panel_EventViewer>()) {
        // With no event pages left, a viewer that is still up is closed; one that is not open is
        // left alone.
        banner->Hide();
    }
}

}  // namespace zelk
