/*
 * Defines the records for messages between players and the functions that request them. The client
 * asks for the settings, then for the list from the last message it holds, and can send, reply or
 * delete. Lists come in pages of fixed size, while a new message comes alone in a record of its
 * own. Seq_ names a message throughout.
 */
#pragma once

// Messages between players, for a price.
#include <array>
#include <string_view>

#include "foundation/enums/declarations.h"
#include "net/send_functions.h"
#include "net/wire/message_id.h"

namespace zelk {

namespace DEFINE_VAL {
// Fixes the size of a page on the wire, so it can't be changed on the client alone.
inline constexpr int USERMESSAGE_SEND_COUNT = 10;
inline constexpr int USERMESSAGE_USERNAME_MAX = 32;
inline constexpr int USERMESSAGE_LENGTH_MAX = 128;
}  // namespace DEFINE_VAL

namespace ETC2_MSG_C2S {
inline constexpr Number REQ_USERMESSAGE_INFO{8};
inline constexpr Number REQ_USERMESSAGE_LIST_SELECT{9};
inline constexpr Number REQ_USERMESSAGE_SEND{10};
inline constexpr Number REQ_USERMESSAGE_DELETE{11};
inline constexpr Number REQ_USERMESSAGE_REPLY{12};
}  // namespace ETC2_MSG_C2S

namespace ETC2_MSG_S2C {
// Each answer's number is one above its request's, 8 being answered by 9 and 12 by 13, so the same
// number means different things in the two directions. 14 answers no request.
inline constexpr Number RESULT_USERMESSAGE_INFO{9};
inline constexpr Number RESULT_USERMESSAGE_LIST_SELECT{10};
inline constexpr Number RESULT_USERMESSAGE_SEND{11};
inline constexpr Number RESULT_USERMESSAGE_DELETE{12};
inline constexpr Number RESULT_USERMESSAGE_REPLY{13};
inline constexpr Number RESULT_USERMESSAGE_ADD{14};
}  // namespace ETC2_MSG_S2C

// Seq_ 0 or below marks a blank.
struct USER_MESSAGE_DATA {
    int64_t Seq_{};
    Text<DEFINE_VAL::USERMESSAGE_USERNAME_MAX> FromUserName_{};
    Text<DEFINE_VAL::USERMESSAGE_LENGTH_MAX> Message_{};
};
// 8 for Seq_, 66 for the name and 258 for the message: a text takes two bytes for each unit and
// for one more.
ZELK_RECORD(USER_MESSAGE_DATA, 332, Seq_, FromUserName_, Message_);

using CS_REQ_USERMESSAGE_INFO = Request<Domain::Etc2, ETC2_MSG_C2S::REQ_USERMESSAGE_INFO>;

// The last message held; 0 at first.
struct CS_REQ_USERMESSAGE_LIST_SELECT : Request<Domain::Etc2, ETC2_MSG_C2S::REQ_USERMESSAGE_LIST_SELECT> {
    int64_t Seq_{};
};
ZELK_RECORD(CS_REQ_USERMESSAGE_LIST_SELECT, 20, Seq_);

struct CS_REQ_USERMESSAGE_SEND : Request<Domain::Etc2, ETC2_MSG_C2S::REQ_USERMESSAGE_SEND> {
    Text<64> UserID_{};
    Text<DEFINE_VAL::USERMESSAGE_LENGTH_MAX> UserMessage_{};
};
// 12 bytes ahead of the fields, then 130 and 258.
ZELK_RECORD(CS_REQ_USERMESSAGE_SEND, 400, UserID_, UserMessage_);

struct CS_REQ_USERMESSAGE_DELETE : Request<Domain::Etc2, ETC2_MSG_C2S::REQ_USERMESSAGE_DELETE> {
    int64_t Seq_{};
};
ZELK_RECORD(CS_REQ_USERMESSAGE_DELETE, 20, Seq_);

struct CS_REQ_USERMESSAGE_REPLY : Request<Domain::Etc2, ETC2_MSG_C2S::REQ_USERMESSAGE_REPLY> {
    int64_t Seq_{};
    Text<DEFINE_VAL::USERMESSAGE_LENGTH_MAX> UserMessage_{};
};
ZELK_RECORD(CS_REQ_USERMESSAGE_REPLY, 278, Seq_, UserMessage_);

// Whether they are on, and the price of sending one.
struct SC_RST_USERMESSAGE_INFO : Reply<Domain::Etc2, ETC2_MSG_S2C::RESULT_USERMESSAGE_INFO> {
    uint8_t IsUse_{};
    REWARD_TYPE RewardType_{};
    int32_t RewardValue_{};
};
ZELK_RECORD(SC_RST_USERMESSAGE_INFO, 16, IsUse_, RewardType_, RewardValue_);

struct SC_RST_USERMESSAGE_LIST_SELECT : Reply<Domain::Etc2, ETC2_MSG_S2C::RESULT_USERMESSAGE_LIST_SELECT> {
    // Handed to MailInfoManager with the page; a single new message passes 1 in its place.
    uint8_t IsFinish_{};
    // Always ten elements on the wire, however few are messages; the blanks are told by Seq_.
    std::array<USER_MESSAGE_DATA, DEFINE_VAL::USERMESSAGE_SEND_COUNT> MessageData_{};
};
ZELK_RECORD(SC_RST_USERMESSAGE_LIST_SELECT, 3331, IsFinish_, MessageData_);

// The answer to a message sent or to a reply: 0 sent, 2 too poor, 3 no such player, 4 too short.
struct UserMessageSent : PacketBase2_S {
    // Any other value is shown as an unknown failure.
    uint8_t Result_{};
    int64_t Seq_{};
    REWARD_TYPE RewardType_{};
    int64_t RewardValue_{};
};
// 10 bytes ahead of the fields, then 1, 8, 1 and 8. The aliases below give this one layout its two
// message numbers.
ZELK_RECORD(UserMessageSent, 28, Result_, Seq_, RewardType_, RewardValue_);
using SC_RST_USERMESSAGE_SENT = As<UserMessageSent, Domain::Etc2, ETC2_MSG_S2C::RESULT_USERMESSAGE_SEND>;
using SC_RST_USERMESSAGE_REPLIED = As<UserMessageSent, Domain::Etc2, ETC2_MSG_S2C::RESULT_USERMESSAGE_REPLY>;

struct SC_RST_USERMESSAGE_DELETE : Reply<Domain::Etc2, ETC2_MSG_S2C::RESULT_USERMESSAGE_DELETE> {
    // Passed on with Seq_ as it is; the handler doesn't judge it.
    uint8_t IsDeleted_{};
    int64_t Seq_{};
};
ZELK_RECORD(SC_RST_USERMESSAGE_DELETE, 19, IsDeleted_, Seq_);

struct SC_RST_USERMESSAGE_ADD : Reply<Domain::Etc2, ETC2_MSG_S2C::RESULT_USERMESSAGE_ADD> {
    USER_MESSAGE_DATA MessageData_{};
};
// 10 bytes ahead of one 332-byte message.
ZELK_RECORD(SC_RST_USERMESSAGE_ADD, 342, MessageData_);

namespace SendFunctions {

inline void ETC2_Send_Req_UserMessage_Info() {
    SendPacket(CS_REQ_USERMESSAGE_INFO{});
}

// lastSeq is the Seq_ of the last message held, or 0 when there is none yet.
inline void ETC2_Send_Req_UserMessage_List(int64_t lastSeq) {
    SendPacket(CS_REQ_USERMESSAGE_LIST_SELECT{.Seq_ = lastSeq});
}

void ETC2_Send_Req_UserMessage_Send(std::string_view UserID, std::string_view UserMessage);
void ETC2_Send_Req_UserMessage_Delete(int64_t Seq);
void ETC2_Send_Req_UserMessage_Reply(int64_t Seq, std::string_view UserMessage);

}  // namespace SendFunctions
}  // namespace zelk
