#pragma once

#include "foundation/base_singleton.h"
#include "net/send_functions.h"

namespace zelk {

using CS_FM_REQ_SCOUT_INFO = Request<Domain::Family, 48>;

namespace SendFunctions {
inline void FM_Send_ScoutInfo() {
    SendPacket(CS_FM_REQ_SCOUT_INFO{});
}
}  // namespace SendFunctions

// Offers to join a family.
class ScoutManager : public BaseSingleton<ScoutManager> {
public:
    bool holdsOffer() const { return false; }
};

}  // namespace zelk
