/*
 * Fills the login request from the account, the device and the build settings, and sends it at
 * once or after a delay. The delayed way is a routine that ends in the same Login call, so both
 * apply the same length check.
 */
#include "net/send_functions_login.h"

#include "engine/core/log.h"
#include "foundation/const_values.h"
#include "foundation/enums/runtime_platform.h"
#include "net/packet_manager.h"
#include "net/send_functions.h"
#include "platform/device.h"

namespace zelk {
namespace {

constexpr double kRetrySeconds = 2;

// Takes its texts by value: the routine outlives the call that started it, and references would
// dangle after the wait.
Routine LoginDelayA(std::string UserID, std::string PW) {
    co_await seconds(kRetrySeconds);
    if (!SendFunctions::Login(UserID, PW)) log::warning("The login cannot be repeated: its id or password is too long");
}

}  // namespace

LoginOSType loginOSType() {
    switch (ConstValues::Platform_) {
        case RuntimePlatform::Android: return LoginOSType::Android;
        case RuntimePlatform::IPhone: return LoginOSType::IPhone;
        default: return LoginOSType::Other;
    }
}

bool SendFunctions::Login(const std::string& UserID, const std::string& PW) {
    const CS_REQ_LOGIN request{.UserID_ = UserID,
                               .Password_ = PW,
                               .UDID_ = platform::device().uniqueId(),
                               .OSType_ = loginOSType(),
                               .ClientType_ = ConstValues::CLIENT_TYPE_,
                               .VersionCode_ = DEFINE_VAL::VERSION_CODE,
                               .MarketType_ = static_cast<uint8_t>(ConstValues::MarketType_)};
    // Tested before anything is queued. True means only that both texts fit, not that the frame
    // went out, since the result of SendPacket is not passed on.
    if (!request.UserID_.fits() || !request.Password_.fits()) return false;
    SendPacket(request);
    return true;
}

void SendFunctions::LoginDelay(std::string UserID, std::string PW) {
    // The routine needs an object to run on, and a free function has none, so PacketManager
    // carries it.
    PacketManager::GetInst()->startRoutine(LoginDelayA(std::move(UserID), std::move(PW)));
}

}  // namespace zelk
