#pragma once

#include <cstdint>

#include "foundation/base_singleton.h"
#include "social/protocol/shout_records.h"

namespace zelk {

// The server's settings for shouts, which it sends once after the login, and the shouts that come back: the own one
// with its price paid, and everyone's as a line of the ticker.
class Shout_Manager : public BaseSingleton<Shout_Manager> {
public:
    uint8_t IsUse() const { return SC_RST_SHOUT_INFO_.Result_; }

    void Receive_Shout_Info(const SC_RST_SHOUT_INFO& record);
    void Receive_Shout_User(const SC_RST_USER_SHOUT& record);

    SC_RST_SHOUT_INFO SC_RST_SHOUT_INFO_{};
};

}  // namespace zelk
