#pragma once

#include <string>

#include "foundation/base_singleton.h"

namespace zelk {

// Where identity is verified, and what the last verification proved. Nothing of it is stored.
class AuthManager : public BaseSingleton<AuthManager> {
public:
    // Takes the addresses of the last answer to check_Need_Auth, and of each later one.
    AuthManager();

    // The next account that is created carries both.
    void recordVerification(std::string code, std::string phone);

    // Paths on the first web server: one sends the code, the other checks it and serves the verification page.
    std::string SMSUrl_;
    std::string Check_SMS_;
    std::string CountryCode_;
    // Empty after a verification on the web page.
    std::string AuthCode_;
    std::string AuthPhone_;
};

}  // namespace zelk
