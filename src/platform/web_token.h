#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/json.h"

// JSON web tokens signed with RS256.
namespace zelk::platform {

// The claims of a token that one of the keys (PEM) has signed and that has not expired.
std::optional<Json> verifyWebToken(std::string_view token, std::span<const std::string> publicKeys, int64_t unixNow);

// Issues tokens under a key pair that it makes for itself.
class WebTokenIssuer {
public:
    WebTokenIssuer();

    std::string issue(const Json& claims) const;
    const std::string& publicKey() const { return publicKey_; }

private:
    std::string privateKey_;
    std::string publicKey_;
};

}  // namespace zelk::platform
