#pragma once

// What the enumerations that features share have in common. Each of them has a header of its own beside this one, so
// that a new enumerator recompiles only the code that uses its enumeration. Their numbers travel in records and
// stored preferences.

#include <cstdint>
#include <optional>
#include <type_traits>

namespace zelk {

// The number behind an enumerator, as an index or for a form field.
template <class Enum>
    requires std::is_enum_v<Enum>
constexpr int toInt(Enum value) {
    return static_cast<int>(value);
}

// The enumerator for a number from outside, if it lies from first to last.
template <class Enum>
constexpr std::optional<Enum> enumBetween(int64_t number, Enum first, Enum last) {
    if (number < toInt(first) || number > toInt(last)) return std::nullopt;
    return static_cast<Enum>(number);
}

}  // namespace zelk
