#pragma once

#include <optional>
#include <string>

#include "foundation/persistent_singleton.h"
#include "platform/outside_services.h"

namespace zelk {

// Sign in with Apple.
class AppleLoginManager : public PersistentSingleton<AppleLoginManager> {
public:
    static constexpr std::string_view kNodeName = "AppleLoginManager";

    // Android has no such service.
    void LogIn();
    // Without an account when the sign-in has failed.
    void OnLogin(const std::optional<platform::SignInAccount>& account);

    std::string AppleLogin_IdToken;
};

}  // namespace zelk
