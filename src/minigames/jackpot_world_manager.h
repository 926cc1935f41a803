#pragma once

#include <cstdint>
#include <functional>

#include "foundation/base_singleton.h"
#include "net/send_functions.h"
#include "net/wire/message_id.h"

namespace zelk {

namespace ETC_MSG_C2S {
inline constexpr Number REQ_JACKPOTWORLD_INFO{92};
}  // namespace ETC_MSG_C2S

using CS_REQ_JACKPOTWORLD_INFO = Request<Domain::Etc, ETC_MSG_C2S::REQ_JACKPOTWORLD_INFO>;

namespace SendFunctions {
inline void ETC_Send_JackpotWorld_Info() {
    SendPacket(CS_REQ_JACKPOTWORLD_INFO{});
}
}  // namespace SendFunctions

// The jackpot-world event.
class JackpotWorldManager : public BaseSingleton<JackpotWorldManager> {
public:
    struct {
        uint8_t IsUse_ = 0;
        int32_t CurSlotUsableCount_ = 0;
    } SC_RST_JACKPOTWORLD_INFO_;
    std::function<void()> onJackpotWorldInfo_;
};

}  // namespace zelk
