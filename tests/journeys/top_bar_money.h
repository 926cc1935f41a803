#pragma once

#include <cctype>
#include <cstdint>
#include <string>

#include "harness/journey.h"

namespace zelk::test {

// The chips that the lobby's top bar shows, or -1 while it shows none.
inline int64_t topBarChips(Journey& game) {
    std::string digits;
    for (const char c : game.text("UserInfo_/Label_Money")) {
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    }
    return digits.empty() ? -1 : std::stoll(digits);
}

}  // namespace zelk::test
