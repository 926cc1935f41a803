/*
 * Builds and sends three Facebook requests in the Etc domain: the friends list, a check of one
 * invitee, and the end of an invitation. Each send function fills a fresh record and passes it
 * straight to SendPacket, keeping no state.
 */
#pragma once

#include <string>

#include "net/send_functions.h"
#include "net/wire/message_id.h"

namespace zelk {

namespace ETC_MSG_C2S {
inline constexpr Number REQ_FACEBOOK_FRIENDS{79};
inline constexpr Number FACEBOOK_INVITE_FINISH{81};
inline constexpr Number REQ_FACEBOOK_INVITE_CHECK{82};
}  // namespace ETC_MSG_C2S

using CS_REQ_FACEBOOK_FRIENDS = Request<Domain::Etc, ETC_MSG_C2S::REQ_FACEBOOK_FRIENDS>;

struct CS_FACEBOOK_INVITE_FINISH : Request<Domain::Etc, ETC_MSG_C2S::FACEBOOK_INVITE_FINISH> {
    Text<32> Inviter_{};
    Text<32> Invitee_{};
    std::array<uint8_t, 32> Reserved_{};
};
// 176 bytes: 12 ahead of the fields, 66 for each Text<32>, and 32 reserved. The size has to follow
// any change of the fields.
ZELK_RECORD(CS_FACEBOOK_INVITE_FINISH, 176, Inviter_, Invitee_, Reserved_);

struct CS_FACEBOOK_INVITE_CHECK : Request<Domain::Etc, ETC_MSG_C2S::REQ_FACEBOOK_INVITE_CHECK> {
    Text<32> Invitee_{};
};
ZELK_RECORD(CS_FACEBOOK_INVITE_CHECK, 78, Invitee_);

namespace SendFunctions {

inline void ETC_Send_Facebook_Friends() {
    SendPacket(CS_REQ_FACEBOOK_FRIENDS{});
}

inline void ETC_Send_Facebook_Invite_Finish(const std::string& Inviter, const std::string& Invitee) {
    // Reserved_ isn't named here, so it goes out as zeros.
    SendPacket(CS_FACEBOOK_INVITE_FINISH{.Inviter_ = Inviter, .Invitee_ = Invitee});
}

inline void ETC_Send_Facebook_Invite_Check(const std::string& Invitee) {
    SendPacket(CS_FACEBOOK_INVITE_CHECK{.Invitee_ = Invitee});
}

}  // namespace SendFunctions
}  // namespace zelk
