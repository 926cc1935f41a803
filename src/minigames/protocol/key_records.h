#pragma once

// The key gauge and the keys the player owns.

#include <array>
#include <cstdint>

#include "net/send_functions.h"
#include "net/wire/message_id.h"
#include "net/wire/packet.h"

namespace zelk {

namespace ETC2_MSG_C2S {
inline constexpr Number REQ_KEY_INFO{4};
}  // namespace ETC2_MSG_C2S

namespace ETC2_MSG_S2C {
inline constexpr Number RESULT_KEY_INFO{4};
}  // namespace ETC2_MSG_S2C

namespace DEFINE_VAL {
inline constexpr int KEY_GUAGE_UP_TYPE_MAX = 20;
}  // namespace DEFINE_VAL

struct CS_REQ_KEY_INFO : Request<Domain::Etc2, ETC2_MSG_C2S::REQ_KEY_INFO> {
    int64_t Reserved_{};
};
ZELK_RECORD(CS_REQ_KEY_INFO, 20, Reserved_);

// GuageUp_Value_ is kept and shown nowhere.
struct SC_RST_KEY_INFO : Reply<Domain::Etc2, ETC2_MSG_S2C::RESULT_KEY_INFO> {
    uint8_t IsUse_{};
    int32_t KeyCount_{};
    int32_t CurGuage_{};
    int32_t MaxGuage_{};
    std::array<int32_t, DEFINE_VAL::KEY_GUAGE_UP_TYPE_MAX> GuageUp_Value_{};
};
ZELK_RECORD(SC_RST_KEY_INFO, 103, IsUse_, KeyCount_, CurGuage_, MaxGuage_, GuageUp_Value_);

namespace SendFunctions {

inline void ETC2_Send_Req_Key_Info() {
    SendPacket(CS_REQ_KEY_INFO{});
}

}  // namespace SendFunctions
}  // namespace zelk
