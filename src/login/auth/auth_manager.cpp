#include "login/auth/auth_manager.h"

#include "foundation/const_functions.h"
#include "foundation/user_info_manager.h"
#include "net/web/www_manager.h"

namespace zelk {

AuthManager::AuthManager() {
    const auto take = [this](const AuthAddresses& addresses) {
        SMSUrl_ = addresses.SMSUrl_;
        Check_SMS_ = addresses.Check_SMS_;
        CountryCode_ = addresses.CountryCode_;
    };
    take(WWWManager::Instance().authAddresses());
    WWWManager::Instance().authAddressesArrived.connect(this, take);
}

void AuthManager::recordVerification(std::string code, std::string phone) {
    UserInfoManager::Instance().AuthUnixTime_ = ConstFunctions::UnixTimeNow();
    AuthCode_ = std::move(code);
    AuthPhone_ = std::move(phone);
}

}  // namespace zelk
