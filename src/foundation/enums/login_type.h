#pragma once

#include <cstdint>

namespace zelk {

enum class LOGIN_TYPE : uint8_t { NONE, GUEST, EMAIL, FACEBOOK, GOOGLE, NAVER, ZIDADO, APPLE };

}  // namespace zelk
