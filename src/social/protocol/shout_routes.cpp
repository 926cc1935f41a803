/*
 * Routes the two shout answers straight to Shout_Manager and sends the player's own shout.
 */
#include "net/command.h"
#include "social/protocol/shout_records.h"
#include "social/shout_manager.h"
#include "social/social_routes.h"

namespace zelk {
namespace {

using Execute_SC_RST_SHOUT_INFO = Command<SC_RST_SHOUT_INFO, &Shout_Manager::Receive_Shout_Info>;
using Execute_SC_RST_USER_SHOUT = Command<SC_RST_USER_SHOUT, &Shout_Manager::Receive_Shout_User>;

}  // namespace

RouteTable shoutRoutes() {
    return routesOf<Execute_SC_RST_SHOUT_INFO, Execute_SC_RST_USER_SHOUT>();
}

void SendFunctions::Send_Shout(std::string_view message, REWARD_TYPE UseRewardType) {
    // Uses the same message number as CS_REQ_USER_SHOUT, but is one byte longer, 143 against 142,
    // for the money chosen.
    SendPacket(CS_REQ_USER_SHOUT2{.Message_ = std::string(message), .UseRewardType_ = UseRewardType});
}

}  // namespace zelk
