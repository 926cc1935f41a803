/*
 * Carries buddy traffic both ways: replies go to BuddyManager's handlers, and the send functions
 * build one request each. BuddyCommand lets a reply through only while IsUse_ is 1. Two replies
 * bypass that gate through plain Command: the profile, and SC_RST_BUDDY_USE, which itself brings
 * an IsUse_ value and would be dropped while the gate is shut. ETC_Send_BuddyUse() therefore has
 * to be answered before the gated replies count for anything.
 */
#include "foundation/popup/popup_manager.h"
#include "foundation/user_info_manager.h"
#include "net/command.h"
#include "social/buddy_manager.h"
#include "social/social_routes.h"
#include "ui/text/utf16.h"

namespace zelk {
namespace {

// Until the server has said that buddies are on, their replies are dropped unseen.
template <class Record, void (BuddyManager::*Handler)(const Record&)>
class BuddyCommand final : public CommandFor<Record> {
public:
    void execute() override {
        BuddyManager& buddies = BuddyManager::Instance();
        if (buddies.IsUse_ == 1) (buddies.*Handler)(this->packet_);
    }
};

using Execute_SC_RST_BUDDY_LIST = BuddyCommand<SC_RST_BUDDY_LIST, &BuddyManager::Receive_BuddyList>;
using Execute_SC_RST_BUDDY_ADD = BuddyCommand<SC_RST_BUDDY_ADD, &BuddyManager::Receive_BuddyAdd>;
using Execute_SC_RST_BUDDY_ADD_FROM = BuddyCommand<SC_RST_BUDDY_ADD_FROM, &BuddyManager::Receive_BuddyAddFrom>;
using Execute_SC_RST_BUDDY_ALLOW_DENY = BuddyCommand<SC_RST_BUDDY_ALLOW_DENY, &BuddyManager::Receive_BuddyAllowDeny>;
using Execute_SC_RST_BUDDY_ALLOW_DENY_FROM =
    BuddyCommand<SC_RST_BUDDY_ALLOW_DENY_FROM, &BuddyManager::Receive_BuddyAllowDenyFrom>;
using Execute_SC_RST_BUDDY_CANCEL = BuddyCommand<SC_RST_BUDDY_CANCEL, &BuddyManager::Receive_BuddyCancel>;
using Execute_SC_RST_BUDDY_CANCEL_FROM = BuddyCommand<SC_RST_BUDDY_CANCEL_FROM, &BuddyManager::Receive_BuddyCancelFrom>;
using Execute_SC_RST_BUDDY_CHAT = BuddyCommand<SC_RST_BUDDY_CHAT, &BuddyManager::Receive_BuddyChat>;
using Execute_SC_RST_BUDDY_HELP = BuddyCommand<SC_RST_BUDDY_HELP, &BuddyManager::Receive_BuddyHelp>;
using Execute_SC_RST_BUDDY_CHAT_LIST = BuddyCommand<SC_RST_BUDDY_CHAT_LIST, &BuddyManager::Receive_BuddyChatList>;
using Execute_SC_RST_BUDDY_LIST_DETAIL = BuddyCommand<SC_RST_BUDDY_LIST_DETAIL, &BuddyManager::Receive_BuddyListDetail>;
using Execute_SC_RST_BUDDY_USE = Command<SC_RST_BUDDY_USE, &BuddyManager::Receive_BuddyUse>;
using Execute_SC_RST_BUDDY_DATA_DETAIL = Command<SC_RST_BUDDY_DATA_DETAIL, &BuddyManager::Receive_BuddyDataDetail>;

// Shorter ids are no players'.
constexpr int kShortestId = 5;

}  // namespace

// A new reply needs both an alias above and an entry here; the alias alone routes nothing.
RouteTable buddyRoutes() {
    return routesOf<Execute_SC_RST_BUDDY_LIST, Execute_SC_RST_BUDDY_ADD, Execute_SC_RST_BUDDY_ADD_FROM,
                    Execute_SC_RST_BUDDY_ALLOW_DENY, Execute_SC_RST_BUDDY_ALLOW_DENY_FROM, Execute_SC_RST_BUDDY_CANCEL,
                    Execute_SC_RST_BUDDY_CANCEL_FROM, Execute_SC_RST_BUDDY_CHAT, Execute_SC_RST_BUDDY_HELP,
                    Execute_SC_RST_BUDDY_CHAT_LIST, Execute_SC_RST_BUDDY_LIST_DETAIL, Execute_SC_RST_BUDDY_USE,
                    Execute_SC_RST_BUDDY_DATA_DETAIL>();
}

void SendFunctions::ETC_Send_BuddyList(uint8_t FromSeq) {
    // With 10 entries held, the next page is asked for with 11.
    SendPacket(CS_REQ_BUDDY_LIST{.FromSeq_ = FromSeq});
}

void SendFunctions::ETC_Send_BuddyAdd(std::string_view UserID) {
    if (ui::utf16Length(UserID) < kShortestId || UserID == UserInfoManager::Instance().UserID_) return;
    // In UTF-8 a byte above 0xEF starts a four-byte character, one beyond U+FFFF that takes two
    // UTF-16 units. The cast matters where char is signed: 0xF0 would be -16 there and slip past
    // the comparison.
    if (std::ranges::any_of(UserID, [](char byte) { return static_cast<unsigned char>(byte) > 0xEF; })) return;
    if (BuddyManager::Instance().BuddyInfoListCount() >= DEFINE_VAL::BUDDY_MAX) return;
    CS_REQ_BUDDY_ADD request{.UserID_ = std::string(UserID)};
    // An id that does not fit names nobody.
    if (!request.UserID_.fits()) return;
    // Turned on only after the last check, because a refused id sends nothing and no reply would
    // come to end the wait.
    PopupManager::GetInst()->OnOffWaitCircle(true);
    SendPacket(request);
}

void SendFunctions::ETC_Send_BuddyAllowDeny(uint8_t BuddyIndex, BUDDY_ALLOW_RESULT Allow) {
    SendPacket(CS_REQ_BUDDY_ALLOW_DENY{.BuddyIndex_ = BuddyIndex, .Allow_ = Allow});
}

void SendFunctions::ETC_Send_BuddyCancel(uint8_t BuddyIndex) {
    SendPacket(CS_REQ_BUDDY_CANCEL{.BuddyIndex_ = BuddyIndex});
}

void SendFunctions::ETC_Send_BuddyChat(uint8_t ToBuddyIndex, std::string_view Message) {
    // The recipient goes in the outer record; the sender's index inside the line keeps its default
    // of 0.
    CS_REQ_BUDDY_CHAT request{.ToBuddyIndex_ = ToBuddyIndex};
    request.Message_.Message_ = std::string(Message);
    SendPacket(request);
}

// The request names no amount; the reply brings the bonus and the balance after it.
void SendFunctions::ETC_Send_BuddyHelp() {
    SendPacket(CS_REQ_BUDDY_HELP{});
}

void SendFunctions::ETC_Send_BuddyChatList() {
    SendPacket(CS_REQ_BUDDY_CHAT_LIST{});
}

void SendFunctions::ETC_Send_BuddyUse() {
    SendPacket(CS_REQ_BUDDY_USE{});
}

// The reply has room for BUDDY_MAX entries, so one request covers a full list of 30 without
// paging.
void SendFunctions::ETC_Send_BuddyListDetail() {
    SendPacket(CS_REQ_BUDDY_LIST_DETAIL{});
}

void SendFunctions::ETC_Send_BuddyDataDetail(uint8_t BuddyIndex) {
    SendPacket(CS_REQ_BUDDY_DATA_DETAIL{.BuddyIndex_ = BuddyIndex});
}

}  // namespace zelk
