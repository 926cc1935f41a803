#pragma once

#include <span>
#include <string_view>

namespace zelk {

enum class SOUND_NUMBER : int {
#define ZELK_ID(name, number) name = (number),
#include "foundation/sounds/sound_ids.inc"
#undef ZELK_ID
};

// Steps through a numbered family of ids.
constexpr SOUND_NUMBER operator+(SOUND_NUMBER first, int offset) {
    return static_cast<SOUND_NUMBER>(static_cast<int>(first) + offset);
}

// The id's key in the sound table; empty for a number that is no id.
std::string_view keyOf(SOUND_NUMBER id);

std::span<const SOUND_NUMBER> allSoundNumbers();

}  // namespace zelk
