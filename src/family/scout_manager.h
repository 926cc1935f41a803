#pragma once

#include <string>

#include "foundation/base_singleton.h"
#include "foundation/unbuilt.h"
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
// Offers that player a place in the own family.
inline void FM_Send_Scout(const std::string& /*pTargetUserID*/) {
    Unbuilt("families");
}
}  // namespace SendFunctions

// Offers to join a family.
class ScoutManager : public BaseSingleton<ScoutManager> {
public:
    bool holdsOffer() const { return false; }
    // The text of a scouting reply's result.
    std::string GetScoutErrorMessage(int pErrorCode) const;

    uint8_t IsUse_ = 0;
};

}  // namespace zelk
