#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Texts are UTF-8 in memory, but every limit of the game counts UTF-16 units, as the servers do.
namespace zelk::ui {

int utf16Length(std::string_view text);

// The longest beginning of the text within so many units. Never splits a character.
std::string utf16Prefix(std::string_view text, int units);

// Byte offsets of the neighbouring characters, held within the text.
size_t nextCharacter(std::string_view text, size_t offset);
size_t previousCharacter(std::string_view text, size_t offset);

}  // namespace zelk::ui
