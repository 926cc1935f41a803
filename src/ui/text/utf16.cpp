/*
 * Measures, cuts and steps through UTF-8 text by whole characters while counting in UTF-16 units.
 * The functions look only at the bits of single bytes and do not validate the text.
 */
#include "ui/text/utf16.h"

#include <algorithm>

namespace zelk::ui {
namespace {

bool continuesCharacter(char byte) {
    constexpr unsigned char kTopBits = 0xC0;
    constexpr unsigned char kContinuation = 0x80;
    return (static_cast<unsigned char>(byte) & kTopBits) == kContinuation;
}

// Characters of four bytes lie beyond the basic plane and take a surrogate pair.
int unitsOf(char firstByte) {
    constexpr unsigned char kFirstOfFourBytes = 0xF0;
    return static_cast<unsigned char>(firstByte) >= kFirstOfFourBytes ? 2 : 1;
}

}  // namespace

// Each offset must be at a first byte, as unitsOf judges by it: a two-byte letter counts 1, a
// four-byte emoji 2.
int utf16Length(std::string_view text) {
    int units = 0;
    for (size_t offset = 0; offset < text.size(); offset = nextCharacter(text, offset)) units += unitsOf(text[offset]);
    return units;
}

// If the next character needs two units and one is left, it stops there. A limit of zero or less
// gives an empty text.
std::string utf16Prefix(std::string_view text, int units) {
    size_t offset = 0;
    while (offset < text.size() && unitsOf(text[offset]) <= units) {
        units -= unitsOf(text[offset]);
        offset = nextCharacter(text, offset);
    }
    return std::string(text.substr(0, offset));
}

size_t nextCharacter(std::string_view text, size_t offset) {
    if (offset >= text.size()) return text.size();
    ++offset;
    while (offset < text.size() && continuesCharacter(text[offset])) ++offset;
    return offset;
}

// From the middle of a character this goes to its own first byte.
size_t previousCharacter(std::string_view text, size_t offset) {
    offset = std::min(offset, text.size());
    if (offset == 0) return 0;
    --offset;
    while (offset > 0 && continuesCharacter(text[offset])) --offset;
    return offset;
}

}  // namespace zelk::ui
