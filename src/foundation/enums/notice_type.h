#pragma once

#include <cstdint>

namespace zelk {

enum class NOTICE_TYPE : uint8_t { NONE, TEXT, PHOTO };

}  // namespace zelk
