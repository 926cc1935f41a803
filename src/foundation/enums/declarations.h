#pragma once

#include <cstdint>

namespace zelk {

// The shared enumerations, declared only: a header that names one without its values includes this, so that a new
// value recompiles what uses the values and not every user of a record or a state that holds one. Each enumeration's
// own header includes this too, which keeps the two in step.
enum class GAME_TYPE : uint8_t;
enum class REWARD_TYPE : uint8_t;

}  // namespace zelk
