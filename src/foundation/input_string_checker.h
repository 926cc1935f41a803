#pragma once

#include <string>
#include <string_view>

namespace zelk::InputStringChecker {

// The text without the characters that chat does not carry: emoji, control characters and unsupported scripts.
std::string SpecialStringDel(std::string_view pInputString);

}  // namespace zelk::InputStringChecker
