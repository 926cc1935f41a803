#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "foundation/base_singleton.h"
#include "social/protocol/mail_requests.h"
#include "social/protocol/user_message_records.h"

namespace zelk {

// The player's mailbox: the mails, newest arrival first and also sorted into texts and presents, the messages from
// other players with their paging, and the set of messages already read, which stays on the device.
class MailInfoManager : public BaseSingleton<MailInfoManager> {
public:
    static constexpr std::string_view Name_Save_UserMessageRead_ = "READ_USER_MESSAGE";

    // True for a mail that was not held.
    bool AddMail(const SC_MAIL_ADD& record);
    // True when at least one mail of the page was new.
    bool AddMail(const SC_RST_MAIL_LIST& record);
    static bool IsMailTypeMail(MAIL_TYPE type) { return type <= MAIL_TYPE::TEXT_FROM_USER; }
    bool lastDeleteSucceeded() const { return bReceiveMailSucceeded_; }
    bool isMail(int64_t Seq) const { return GetMail(Seq) != nullptr; }
    const MAIL_DATA* GetMail(int64_t Seq) const;
    void DelMail(int64_t Seq);
    int GetMailCount() const { return static_cast<int>(MailList_.size()); }
    // Of both kinds together: the lobby's badge.
    int mailCount() const { return GetMailCount() + static_cast<int>(MailList_USER.size()); }

    const USER_MESSAGE_DATA* GetUserMessage(int64_t Seq) const;
    template <size_t N>
    void Receive_UserMessage_List(const std::array<USER_MESSAGE_DATA, N>& list, uint8_t pIsFinished,
                                  bool pIsNewMessage) {
        Receive_UserMessage_List(std::vector(list.begin(), list.end()), pIsFinished, pIsNewMessage);
    }
    void Receive_UserMessage_List(const std::vector<USER_MESSAGE_DATA>& list, uint8_t pIsFinished, bool pIsNewMessage);
    void Receive_UserMessage_Delete(uint8_t pIsDeleted, int64_t Seq);
    void Receive_UserMessage_Send_Success();

    bool IsAleadyReadUserMessage_Seq(int64_t Seq);
    void Add_AleadyReadUserMessage_Seq(int64_t Seq);
    void Del_AleadyReadUserMessage_Seq(int64_t Seq);
    void Save_UserMessageRead() const;
    void Load_UserMessageRead();

    // For the next login. The read set stays on the device.
    void Clear();

    // For the windows that show the mailbox: after each change.
    Signal<> changed;

    std::vector<MAIL_DATA> MailList_;
    std::vector<MAIL_DATA> MailList_MAIL;
    std::vector<MAIL_DATA> MailList_ETC;
    std::optional<SC_RST_USERMESSAGE_INFO> SC_RST_USERMESSAGE_INFO_;
    std::vector<USER_MESSAGE_DATA> MailList_USER;
    bool IsNeedToRequest_UserMessage = true;
    int64_t LastSeq_UserMessage_ = 0;
    std::optional<std::vector<int64_t>> List_UserMessage_Read_;
    int64_t DelMail_Seq_ = -1;
    // Set when a delete reply has been applied; collecting everything waits for it.
    bool bReceiveMail_ = false;
    // Whether that reply gave what the mail held.
    bool bReceiveMailSucceeded_ = false;

private:
    void insertFront(const MAIL_DATA& mail);
    std::vector<MAIL_DATA>& listOf(MAIL_TYPE type) { return IsMailTypeMail(type) ? MailList_MAIL : MailList_ETC; }
};

}  // namespace zelk
