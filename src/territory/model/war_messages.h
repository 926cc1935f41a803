#pragma once

// The map's general message for a result of the war's replies; empty for success and for a result it does not know.

#include <cstdint>
#include <string>

namespace zelk {

std::string cityWarErrorMessage(uint8_t result);

}  // namespace zelk
