#pragma once

#include <cstdint>

namespace zelk {

// Indexes of the server's feature switches.
enum class FUNCTION_METHOD_TYPE : uint8_t { METHOD_RANK, METHOD_USERINFO, METHOD_LOSELIMITMAX };

}  // namespace zelk
