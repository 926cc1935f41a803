/*
 * Holds the mails and the messages from other players, keeps the stored set of read messages, and
 * tells the windows through changed. A mail is held twice, in MailList_ and in the list of its
 * kind, so each insertion and removal must touch both. Messages arrive in pages; the read set is
 * matched against them when the last page is in. A reply that a message was sent also takes its
 * price off the balance shown to the player.
 */
#include "social/mail_info_manager.h"

#include <boost/describe/enum_to_string.hpp>
#include <charconv>

#include "engine/core/log.h"
#include "foundation/enums/game_type.h"
#include "foundation/enums/reward_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/user_info_manager.h"
#include "lobby/lobby_event_receiver.h"
#include "platform/preferences.h"
#include "ui/text/trimmed.h"

namespace zelk {
namespace {

void eraseSeq(std::vector<MAIL_DATA>& list, int64_t Seq) {
    const auto found = std::ranges::find(list, Seq, &MAIL_DATA::Seq_);
    if (found != list.end()) list.erase(found);
}

// A forged balance or price must not overflow.
void takeAway(int64_t& balance, int64_t price) {
    // The builtin stores the wrapped result even when it reports an overflow, so the balance is
    // set again at the end it ran past: a positive price leads to INT64_MIN, a negative one to
    // INT64_MAX.
    if (__builtin_sub_overflow(balance, price, &balance)) balance = price > 0 ? INT64_MIN : INT64_MAX;
}

bool mailInLobby() {
    return UserInfoManager::Instance().SCENE_INDEX_ == SCENE_INDEX::LOBBY;
}

}  // namespace

// Sole place where a mail enters the lists, which keeps the full list and the list of its kind in
// step.
void MailInfoManager::insertFront(const MAIL_DATA& mail) {
    MailList_.insert(MailList_.begin(), mail);
    auto& kind = listOf(mail.Type_);
    kind.insert(kind.begin(), mail);
}

// A mail already held is replaced by the new record and moves to the front; the result is then
// false.
bool MailInfoManager::AddMail(const SC_MAIL_ADD& record) {
    const MAIL_DATA& mail = record.Mail_;
    const auto held = std::ranges::find(MailList_, mail.Seq_, &MAIL_DATA::Seq_);
    const bool isNew = held == MailList_.end();
    if (!isNew) {
        // The held copy's type picks the list, since the new record may carry another. This comes
        // before the erase below, which ends the life of held.
        eraseSeq(listOf(held->Type_), mail.Seq_);
        MailList_.erase(held);
    }
    insertFront(mail);
    changed.emit();
    return isNew;
}

// Unlike the single mail above, an entry already held is left as it is and where it is. Each new
// one goes to the front, so a page of 11, 12, 13 ends as 13, 12, 11.
bool MailInfoManager::AddMail(const SC_RST_MAIL_LIST& record) {
    bool anyNew = false;
    // The count comes with the record, so it is capped at the number of mails a page can carry.
    const int count = std::min<int>(record.Count_, DEFINE_VAL::MAX_MAIL_SEND_COUNT);
    for (int i = 0; i < count; ++i) {
        if (isMail(record.Mail_[i].Seq_)) continue;
        insertFront(record.Mail_[i]);
        anyNew = true;
    }
    changed.emit();
    return anyNew;
}

const MAIL_DATA* MailInfoManager::GetMail(int64_t Seq) const {
    const auto found = std::ranges::find(MailList_, Seq, &MAIL_DATA::Seq_);
    return found == MailList_.end() ? nullptr : &*found;
}

void MailInfoManager::DelMail(int64_t Seq) {
    const auto found = std::ranges::find(MailList_, Seq, &MAIL_DATA::Seq_);
    if (found == MailList_.end()) return;
    // First the list of the kind, because found can no longer be read after the erase below.
    eraseSeq(listOf(found->Type_), Seq);
    MailList_.erase(found);
    changed.emit();
}

const USER_MESSAGE_DATA* MailInfoManager::GetUserMessage(int64_t Seq) const {
    const auto found = std::ranges::find(MailList_USER, Seq, &USER_MESSAGE_DATA::Seq_);
    return found == MailList_USER.end() ? nullptr : &*found;
}

void MailInfoManager::Receive_UserMessage_List(const std::vector<USER_MESSAGE_DATA>& list, uint8_t pIsFinished,
                                               bool pIsNewMessage) {
    for (const USER_MESSAGE_DATA& message : list) {
        if (message.Seq_ < 1) continue;
        // A message that comes again replaces the held one and moves to the end.
        std::erase_if(MailList_USER, [&](const USER_MESSAGE_DATA& held) { return held.Seq_ == message.Seq_; });
        MailList_USER.push_back(message);
        LastSeq_UserMessage_ = message.Seq_;
    }
    IsNeedToRequest_UserMessage = pIsFinished == 0;
    // Loading takes in ids of held messages and passes over the rest, so it waits for the last
    // page. An earlier load is no loss, as this one adds to it.
    if (pIsFinished != 0) Load_UserMessageRead();
    if (mailInLobby()) {
        if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->SetMailCount(mailCount());
    }
    changed.emit();
    if (pIsNewMessage) playSound(SOUND_NUMBER::TIME_ALERT);
}

void MailInfoManager::Receive_UserMessage_Delete(uint8_t pIsDeleted, int64_t Seq) {
    if (pIsDeleted != 1) return;
    const auto found = std::ranges::find(MailList_USER, Seq, &USER_MESSAGE_DATA::Seq_);
    if (found != MailList_USER.end()) MailList_USER.erase(found);
    if (mailInLobby()) {
        if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->SetMailCount(mailCount());
    }
    changed.emit();
}

// Takes the price off the local balance, using the price information received before. Without that
// information nothing changes, and an unknown currency is logged and charged to none.
void MailInfoManager::Receive_UserMessage_Send_Success() {
    if (!SC_RST_USERMESSAGE_INFO_) return;
    auto& user = UserInfoManager::Instance();
    const REWARD_TYPE type = SC_RST_USERMESSAGE_INFO_->RewardType_;
    const int64_t price = SC_RST_USERMESSAGE_INFO_->RewardValue_;
    switch (type) {
        case REWARD_TYPE::CHIP: takeAway(user.Chip_, price); break;
        case REWARD_TYPE::GEM: takeAway(user.Gem_, price); break;
        case REWARD_TYPE::ZELKPOINT: takeAway(user.ZelkPoint_, price); break;
        case REWARD_TYPE::CHIP_2: takeAway(user.Chip2_, price); break;
        default: {
            const char* name = boost::describe::enum_to_string(type, "?");
            log::warning("에러!! 알수없는 재화타입:{}", name);
        }
    }
}

bool MailInfoManager::IsAleadyReadUserMessage_Seq(int64_t Seq) {
    // Loaded at the first question after a start or a Clear. Add and Del ask here first, which is
    // why they may dereference the optional.
    if (!List_UserMessage_Read_) Load_UserMessageRead();
    return (std::ranges::find(*List_UserMessage_Read_, Seq) != List_UserMessage_Read_->end());
}

void MailInfoManager::Add_AleadyReadUserMessage_Seq(int64_t Seq) {
    if (IsAleadyReadUserMessage_Seq(Seq)) return;
    List_UserMessage_Read_->push_back(Seq);
    Save_UserMessageRead();
}

void MailInfoManager::Del_AleadyReadUserMessage_Seq(int64_t Seq) {
    if (!IsAleadyReadUserMessage_Seq(Seq)) return;
    std::erase(*List_UserMessage_Read_, Seq);
    Save_UserMessageRead();
}

// Ids 5 and 9 are stored as 5,9, with a closing comma, which the loader takes in its stride.
void MailInfoManager::Save_UserMessageRead() const {
    std::string text;
    for (const int64_t Seq : List_UserMessage_Read_.value_or(std::vector<int64_t>{})) {
        text += std::to_string(Seq) + ",";
    }
    platform::preferences().setString(Name_Save_UserMessageRead_, text);
}

// Keeps only the messages that are held, and never forgets what is read already.
void MailInfoManager::Load_UserMessageRead() {
    if (!List_UserMessage_Read_) List_UserMessage_Read_.emplace();
    const std::string stored = platform::preferences().getString(Name_Save_UserMessageRead_);
    std::string_view rest = stored;
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        const std::string piece = ui::trimmed(rest.substr(0, comma));
        // Without a comma the piece is all that was left, and an empty rest ends the loop.
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        int64_t Seq = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), Seq);
        // The whole piece must be a number: 7x and an empty piece between two commas are skipped.
        if (piece.empty() || error != std::errc() || end != piece.data() + piece.size()) continue;
        if (GetUserMessage(Seq) && !(std::ranges::find(*List_UserMessage_Read_, Seq) != List_UserMessage_Read_->end()))
            List_UserMessage_Read_->push_back(Seq);
    }
}

void MailInfoManager::Clear() {
    bReceiveMail_ = false;
    MailList_.clear();
    MailList_MAIL.clear();
    MailList_ETC.clear();
    MailList_USER.clear();
    LastSeq_UserMessage_ = 0;
    // Makes the next login ask for the messages from the first page, in step with the sequence set
    // to 0 above.
    IsNeedToRequest_UserMessage = true;
    SC_RST_USERMESSAGE_INFO_.reset();
    List_UserMessage_Read_.reset();
    changed.emit();
}

}  // namespace zelk
