#pragma once

#include <cstdint>

namespace zelk {

enum class MEMBERSHIP_TYPE : uint8_t { NONE, ECONOMIE, BUSINESS, FIRSTCLASS, WELCCOME };

}  // namespace zelk
