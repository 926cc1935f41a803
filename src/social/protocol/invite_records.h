#pragma once

// Invitations: the player's own code, the link to share, and the code of whoever recruited the player.
#include <array>
#include <string_view>

#include "net/send_functions.h"
#include "net/wire/define_val.h"
#include "net/wire/message_id.h"
#include "net/wire/shared_records.h"

namespace zelk {

namespace DEFINE_VAL {
inline constexpr int MAX_INVITE_CODE_LENGTH = 35;
inline constexpr int MAX_INVITE_URL_LENGTH = 128;
inline constexpr int INVITE_REWARD_COUNT = 4;
}  // namespace DEFINE_VAL

namespace ETC_MSG_C2S {
inline constexpr Number REQ_INVITE_URL{25};
inline constexpr Number REQ_INVITE_CODE{26};
inline constexpr Number REQ_INVITE_CODE_INPUT{27};
}  // namespace ETC_MSG_C2S

namespace ETC_MSG_S2C {
inline constexpr Number RESULT_INVITE_URL{35};
inline constexpr Number RESULT_INVITE_CODE{36};
inline constexpr Number RESULT_INVITE_CODE_INPUT{37};
}  // namespace ETC_MSG_S2C

// 1 on Android, 2 on iPhone, 0 elsewhere.
struct CS_REQ_INVITE_URL : Request<Domain::Etc, ETC_MSG_C2S::REQ_INVITE_URL> {
    uint8_t OSType_{};
};
ZELK_RECORD(CS_REQ_INVITE_URL, 13, OSType_);

// The settings: whether invitations are on, the base of the link, what each side earns and when to ask for a code.
struct SC_RST_INVITE_URL_NEW : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_INVITE_URL> {
    uint8_t IsUse_{};
    Text<DEFINE_VAL::MAX_INVITE_URL_LENGTH> Url_{};
    std::array<REWARD_INFO, DEFINE_VAL::INVITE_REWARD_COUNT> Reward_List_Recommend_{};
    std::array<REWARD_INFO, DEFINE_VAL::INVITE_REWARD_COUNT> Reward_List_Invitee_{};
    // 0 always, 1 after so many games, 2 from that level.
    uint8_t ConditionType_{};
    int32_t ConditionValue_{};
};
ZELK_RECORD(SC_RST_INVITE_URL_NEW, 362, IsUse_, Url_, Reward_List_Recommend_, Reward_List_Invitee_, ConditionType_,
            ConditionValue_);

struct CS_REQ_INVITE_CODE : Request<Domain::Etc, ETC_MSG_C2S::REQ_INVITE_CODE> {
    Text<DEFINE_VAL::MAX_UDID_LENGTH> UDID_{};
    uint8_t OSType_{};
};
ZELK_RECORD(CS_REQ_INVITE_CODE, 143, UDID_, OSType_);

// The player's own code.
struct SC_RST_INVITE_CODE : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_INVITE_CODE> {
    uint8_t Result_{};
    Text<DEFINE_VAL::MAX_INVITE_CODE_LENGTH> InviteCode_{};
};
ZELK_RECORD(SC_RST_INVITE_CODE, 83, Result_, InviteCode_);

// The recruiter's code.
struct CS_REQ_INVITE_CODE_INPUT : Request<Domain::Etc, ETC_MSG_C2S::REQ_INVITE_CODE_INPUT> {
    Text<DEFINE_VAL::MAX_INVITE_CODE_LENGTH> InviteCode_{};
    Text<DEFINE_VAL::MAX_UDID_LENGTH> UDID_{};
};
ZELK_RECORD(CS_REQ_INVITE_CODE_INPUT, 214, InviteCode_, UDID_);

struct SC_RST_INVITE_CODE_INPUT : Reply<Domain::Etc, ETC_MSG_S2C::RESULT_INVITE_CODE_INPUT> {
    uint8_t Result_{};
};
ZELK_RECORD(SC_RST_INVITE_CODE_INPUT, 11, Result_);

namespace SendFunctions {

void ETC_Send_Invite_URL();
void ETC_Send_Invite_CODE();
void ETC_Send_Invite_CODE_INPUT(std::string_view str_code);

}  // namespace SendFunctions
}  // namespace zelk
