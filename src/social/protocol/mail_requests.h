#pragma once

// Mails: texts and presents that the server keeps for the player. Collecting a present is deleting its mail.
#include <array>

#include "net/send_functions.h"
#include "net/wire/define_val.h"
#include "net/wire/message_id.h"
#include "net/wire/shared_records.h"

namespace zelk {

namespace DEFINE_VAL {
inline constexpr int MAX_MAIL_SEND_COUNT = 10;
inline constexpr int MAX_MAIL_COUNT = 100;
}  // namespace DEFINE_VAL

namespace LOBBY_MSG_C2S {
inline constexpr Number REQ_DELETE_MAIL{14};
inline constexpr Number REQ_MAIL_NEW{68};
}  // namespace LOBBY_MSG_C2S

namespace LOBBY_MSG_S2C {
inline constexpr Number RESULT_MAIL{13};
inline constexpr Number RESULT_DELETE_MAIL{14};
inline constexpr Number RESULT_MAIL_END{92};
inline constexpr Number MAIL_ADD{93};
}  // namespace LOBBY_MSG_S2C

// 0 to 2 are texts, every higher kind a present.
enum class MAIL_TYPE : uint8_t {
    TEXT_SYSTEM,
    TEXT_ADMIN,
    TEXT_FROM_USER,
    PRESENT_SYSTEM,
    PRESENT_ADMIN,
    PRESENT_FROM_USER,
    PRESENT_MEMBERSHIP_1,
    PRESENT_MEMBERSHIP_2,
    PRESENT_MEMBERSHIP_3,
    PRESENT_MEMBERSHIP_4,
    FAMILY_SALARY,
};

struct MAIL_DATA {
    MAIL_TYPE Type_{};
    // Unique; every later operation names the mail by it.
    int64_t Seq_{};
    REWARD_INFO RewardInfo_{};
    // For a text from a player, the sender's name.
    Text<64> Title_{};
    Text<256> Message_{};
};
ZELK_RECORD(MAIL_DATA, 664, Type_, Seq_, RewardInfo_, Title_, Message_);

// The whole mailbox, in pages and then an end.
using CS_REQ_MAIL_NEW = Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_MAIL_NEW>;

// Deletes a mail, or collects what it holds.
struct CS_DELETE_MAIL : Request<Domain::Lobby, LOBBY_MSG_C2S::REQ_DELETE_MAIL> {
    int64_t MailSeq_{};
};
ZELK_RECORD(CS_DELETE_MAIL, 20, MailSeq_);

// Count_ elements are mails; the rest are blank.
struct SC_RST_MAIL_LIST : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_MAIL> {
    uint8_t Count_{};
    std::array<MAIL_DATA, DEFINE_VAL::MAX_MAIL_SEND_COUNT> Mail_{};
};
ZELK_RECORD(SC_RST_MAIL_LIST, 6651, Count_, Mail_);

using SC_MAIL_END = Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_MAIL_END>;

// A mail that has just come.
struct SC_MAIL_ADD : Reply<Domain::Lobby, LOBBY_MSG_S2C::MAIL_ADD> {
    MAIL_DATA Mail_{};
};
ZELK_RECORD(SC_MAIL_ADD, 674, Mail_);

// What was credited, and the balance or count of that reward after it.
struct SC_RST_DELETE_MAIL : Reply<Domain::Lobby, LOBBY_MSG_S2C::RESULT_DELETE_MAIL> {
    uint8_t Result_{};
    int64_t MailSeq_{};
    MAIL_TYPE MailType_{};
    REWARD_INFO RewardInfo_{};
    int64_t CurrentValue_{};
};
ZELK_RECORD(SC_RST_DELETE_MAIL, 39, Result_, MailSeq_, MailType_, RewardInfo_, CurrentValue_);

namespace SendFunctions {

void Req_MailList();
// Remembers the mail as the one being deleted.
void Req_Delete_Mail(int64_t MailSeq);

}  // namespace SendFunctions
}  // namespace zelk
