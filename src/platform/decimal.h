#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string_view>

namespace zelk::platform {

// Empty unless the whole text is a decimal number that fits.
template <std::integral Number>
std::optional<Number> parseDecimal(std::string_view text) {
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace zelk::platform
