#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace zelk::ui {

// One value for a pattern: a whole number, a fraction, a truth value, an enumerator (as its number) or a text.
struct FormatArgument {
    FormatArgument(std::signed_integral auto number) : value(int64_t{number}) {}
    FormatArgument(std::unsigned_integral auto number) : value(uint64_t{number}) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(bool truth) : value(std::string(truth ? "True" : "False")) {}
    FormatArgument(char letter) : value(std::string(1, letter)) {}
    template <class Enum>
        requires std::is_enum_v<Enum>
    FormatArgument(Enum number) : value(static_cast<int64_t>(number)) {}
    template <std::convertible_to<std::string_view> Text>
    FormatArgument(const Text& text) : value(std::string(std::string_view(text))) {}

    std::variant<int64_t, uint64_t, float, double, std::string> value;
};

std::string formatArguments(std::string_view pattern, std::span<const FormatArgument> arguments);

// Fills a pattern of the string tables: "{0}", "{0,3}" (padded; negative pads on the right), "{0:N0}" (grouped),
// "{0:F1}", "{0:D2}", "{0:X2}", "{0:#,##0.00}", and "{{" for a brace. Halves round away from zero. It never throws: a
// placeholder that it cannot fill stays as it is.
template <class... Values>
std::string format(std::string_view pattern, const Values&... values) {
    const std::array<FormatArgument, sizeof...(Values)> arguments{FormatArgument(values)...};
    return formatArguments(pattern, arguments);
}

}  // namespace zelk::ui
