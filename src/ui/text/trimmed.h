#pragma once

#include <string>
#include <string_view>

namespace zelk::ui {

inline constexpr std::string_view kBlanks = " \t\r\n";

// The text without the blanks round it.
inline std::string trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

}  // namespace zelk::ui
