#pragma once

#include <cstdint>

namespace zelk {

enum class LANGUAGE_TYPE : uint8_t { KOREAN = 1, ENGLISH, CHINESE, JAPANESE, INDONESIAN, THAI };

}  // namespace zelk
