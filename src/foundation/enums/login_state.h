#pragma once

#include <cstdint>

namespace zelk {

// The login route that waits for the server's version answer.
enum class LOGINSTATE : uint8_t {
    LS_LOGOUT,
    LS_AUTOLOGIN,
    LS_CREATE_GUEST,
    LS_CREATE_USER,
    LS_CREATE_FACEBOOK_USER,
    LS_CREATE_GOOGLE_USER,
    LS_CREATE_APPLE_USER,
    LS_CREATE_NAVER_USER,
    LS_CREATE_ZIDADO_USER,
    LS_LOGIN,
    LS_LOGIN_FINISHED,
};

}  // namespace zelk
