#pragma once

#include "foundation/base_singleton.h"
#include "net/send_functions.h"

namespace zelk {

namespace FAMILY_MSG_C2S {
inline constexpr Number REQ_SCOUT_INFO{48};
}  // namespace FAMILY_MSG_C2S

using CS_FM_REQ_SCOUT_INFO = Request<Domain::Family, FAMILY_MSG_C2S::REQ_SCOUT_INFO>;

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
