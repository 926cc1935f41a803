#pragma once

#include <string_view>

namespace zelk {

// The word of a unit for that number: singular for one in English ("1 day"), as it is stored otherwise.
std::string_view unitOf(std::string_view number, std::string_view unit);

}  // namespace zelk
