#pragma once

#include <map>
#include <string>
#include <string_view>

namespace zelk::ui::layout {

using Variables = std::map<std::string, std::string, std::less<>>;

// Replaces "$name" and "${arithmetic[:format]}". Any other '$' is text. Throws std::invalid_argument.
std::string substitute(std::string_view text, const Variables& variables);

// The whole text as a number. Throws std::invalid_argument.
double toNumber(std::string_view text);

}  // namespace zelk::ui::layout
