/*
 * Asks the server for its feature switches; the reply comes back as a command that stores the
 * whole array in UserInfoManager and logs its beginning.
 */
#include "net/function_method.h"

#include "engine/core/log.h"
#include "foundation/user_info_manager.h"
#include "net/command.h"
#include "net/send_functions.h"

namespace zelk {
namespace {

// The fourth switch has no name yet.
constexpr std::array kLoggedSwitches{"METHOD_RANK", "METHOD_USERINFO", "METHOD_LOSELIMITMAX", "3"};

void storeSwitches(const SC_FUNCTION_METHOD& record) {
    UserInfoManager::Instance().FunctionMethod_ = record.Method_;
    // The list of names bounds the loop, so just Method_[0] to Method_[3] are logged, though all
    // hundred are stored.
    for (size_t index = 0; index < kLoggedSwitches.size(); ++index) {
        log::info("FunctionMethod_[{}]:{}", kLoggedSwitches[index], record.Method_[index]);
    }
}

using Execute_SC_FUNCTION_METHOD = Command<SC_FUNCTION_METHOD, &storeSwitches>;

}  // namespace

RouteTable functionMethodRoutes() {
    return routesOf<Execute_SC_FUNCTION_METHOD>();
}

void SendFunctions::ETC2_Send_FunctionMethod() {
    SendPacket(CS_REQ_FUNCTION_METHOD{});
}

}  // namespace zelk
