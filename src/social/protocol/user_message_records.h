#pragma once

// Messages between players.
#include "foundation/enums/declarations.h"
#include "net/send_functions.h"
#include "net/wire/message_id.h"

namespace zelk {

namespace ETC2_MSG_C2S {
inline constexpr Number REQ_USERMESSAGE_INFO{8};
inline constexpr Number REQ_USERMESSAGE_LIST_SELECT{9};
}  // namespace ETC2_MSG_C2S

namespace ETC2_MSG_S2C {
inline constexpr Number RESULT_USERMESSAGE_INFO{9};
}  // namespace ETC2_MSG_S2C

using CS_REQ_USERMESSAGE_INFO = Request<Domain::Etc2, ETC2_MSG_C2S::REQ_USERMESSAGE_INFO>;

struct CS_REQ_USERMESSAGE_LIST_SELECT : Request<Domain::Etc2, ETC2_MSG_C2S::REQ_USERMESSAGE_LIST_SELECT> {
    int64_t Seq_{};
};
ZELK_RECORD(CS_REQ_USERMESSAGE_LIST_SELECT, 20, Seq_);

// Whether they are on, and the price of sending one.
struct SC_RST_USERMESSAGE_INFO : Reply<Domain::Etc2, ETC2_MSG_S2C::RESULT_USERMESSAGE_INFO> {
    uint8_t IsUse_{};
    REWARD_TYPE RewardType_{};
    int32_t RewardValue_{};
};
ZELK_RECORD(SC_RST_USERMESSAGE_INFO, 16, IsUse_, RewardType_, RewardValue_);

namespace SendFunctions {

inline void ETC2_Send_Req_UserMessage_Info() {
    SendPacket(CS_REQ_USERMESSAGE_INFO{});
}

inline void ETC2_Send_Req_UserMessage_List(int64_t lastSeq) {
    SendPacket(CS_REQ_USERMESSAGE_LIST_SELECT{.Seq_ = lastSeq});
}

}  // namespace SendFunctions
}  // namespace zelk
