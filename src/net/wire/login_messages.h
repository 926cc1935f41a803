#pragma once

// The message numbers of the login domain, which also checks the version.

#include <cstdint>

namespace zelk {

// Requests of `Domain::Login`. `CS_REQ_VERSION_CHECK` carries no number, and of the creations only
// `CREATE_ZIDADO` and the `_249` ones are still sent.
enum class LOGIN_MSG_C2S : uint8_t {
    VERION_CHECK = 1,
    LOGIN_REQUEST = 2,
    CREATE_GUEST_XXXXX = 3,
    CREATE_FACEBOOK_XXXXX = 4,
    CREATE_EMAIL_XXXXX = 5,
    CREATE_GUEST_NEW = 6,
    CREATE_FACEBOOK_NEW = 7,
    CREATE_EMAIL_NEW = 8,
    CREATE_GOOGLE = 9,
    CREATE_NAVER = 10,
    CREATE_ZIDADO = 11,
    CREATE_APPLE = 12,
    CREATE_GUEST_NEW_249 = 13,
    CREATE_FACEBOOK_NEW_249 = 14,
    CREATE_EMAIL_NEW_249 = 15,
    CREATE_GOOGLE_249 = 16,
    CREATE_APPLE_249 = 17,
};

// Replies and notices of `Domain::Login`.
enum class LOGIN_MSG_S2C : uint8_t {
    CONNECT_OK = 1,
    VERION_RESULT = 2,
    LOGIN_RESULT = 3,
    RST_CREATE_GUEST = 4,
    RST_CREATE_FACEBOOK = 5,
    RST_CREATE_EMAIL = 6,
    RST_CREATE_GOOGLE = 7,
    RST_CREATE_NAVER = 8,
    RST_CREATE_ZIDADO = 9,
    RST_CREATE_APPLE = 10,
    RST_CREATE_ACCOUNT_FAILED_INFO = 11,
};

}  // namespace zelk
