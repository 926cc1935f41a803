#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/sounds/sound_manager.h"

// What an emoticon, named by its type and index, looks and sounds like.
namespace zelk::EmoticonManaer {

// Every other type is a word.
inline constexpr uint8_t kPictureType = 1;
inline constexpr uint8_t kWordCount = 22;

// A sprite of the folder "emoticons".
std::string GetEmoticonSpriteName(uint8_t type, uint8_t index);
// Empty for an index that has no word.
std::string GetEmoticon_ABC(uint8_t type, uint8_t index);
// Empty for the one emoticon that is neither heard nor shown.
std::optional<SOUND_NUMBER> soundOf(uint8_t type, uint8_t index);

}  // namespace zelk::EmoticonManaer
