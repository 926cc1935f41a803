#pragma once

#include <span>
#include <string_view>

namespace zelk {

enum class STRING_NUMBER : int {
#define ZELK_ID(name, number) name = (number),
#include "foundation/strings/string_ids.inc"
#undef ZELK_ID
};

// Steps through a numbered family of ids.
constexpr STRING_NUMBER operator+(STRING_NUMBER first, int offset) {
    return static_cast<STRING_NUMBER>(static_cast<int>(first) + offset);
}

// The id's key in the text table; empty for a number that is no id.
std::string_view keyOf(STRING_NUMBER id);

std::span<const STRING_NUMBER> allStringNumbers();

}  // namespace zelk
