#pragma once

#include <string>

#include "foundation/enums/client_type.h"
#include "net/wire/define_val.h"
#include "net/wire/packet.h"

namespace zelk {

namespace LOGIN_MSG_C2S {
inline constexpr Number LOGIN_REQUEST{2};
}  // namespace LOGIN_MSG_C2S

// The platform as the login records code it; the web forms have codings of their own.
enum class LoginOSType : uint8_t { Android = 1, IPhone, Other };

LoginOSType loginOSType();

struct CS_REQ_LOGIN : Request<Domain::Login, LOGIN_MSG_C2S::LOGIN_REQUEST> {
    Text<DEFINE_VAL::MAX_ID_LENGTH> UserID_{};
    Text<DEFINE_VAL::MAX_PASSWORD_LENGTH> Password_{};
    Text<DEFINE_VAL::MAX_UDID_LENGTH> UDID_{};
    LoginOSType OSType_{};
    CLIENT_TYPE ClientType_{};
    int32_t VersionCode_{};
    uint8_t MarketType_{};
};
ZELK_RECORD(CS_REQ_LOGIN, 345, UserID_, Password_, UDID_, OSType_, ClientType_, VersionCode_, MarketType_);

namespace SendFunctions {

// Refuses an id or a password that is too long for its field: cut short, it could be somebody else's.
[[nodiscard]] bool Login(const std::string& UserID, const std::string& PW);
// The same two seconds from now, for a server that has asked to try again.
void LoginDelay(std::string UserID, std::string PW);

}  // namespace SendFunctions
}  // namespace zelk
