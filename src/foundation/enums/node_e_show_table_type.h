#pragma once

#include <cstdint>

namespace zelk {

// How the lobby lists a game's tables.
enum class NODE_E_SHOW_TABLE_TYPE : uint8_t { ESTT_SHOW_CATEGORY_WITH_PLAYERCOUNT, ESTT_SHOW_CATEGORY, ESTT_SHOW_ROOM };

}  // namespace zelk
