#include "foundation/input_string_checker.h"

#include <utf8.h>

#include <algorithm>

namespace zelk::InputStringChecker {
namespace {

struct Range {
    char32_t first;
    char32_t last;
};

constexpr Range kScripts[] = {
    {U'\t', U'\n'},    // tab and line feed
    {U' ', U'~'},      // printable ASCII
    {0x0E00, 0x0E7F},  // Thai
    {0x2E80, 0x2EFF},  // CJK radicals
    {0x3040, 0x30FF},  // Hiragana and Katakana
    {0x3131, 0x3163},  // Hangul jamo
    {0x4E00, 0x9FFF},  // CJK ideographs
    {0xAC00, 0xD7AF},  // Hangul syllables
};

constexpr std::u32string_view kSymbols = U"×÷♤♠◇◆♡♥♧♣☆★。˚°˙º※㈜₩￦￥·‥…￠￡○●□■″¤《》¡¿€¥£ㆍᆞᆢ•﹕";

bool isAllowed(char32_t letter) {
    return std::ranges::any_of(kScripts, [=](Range range) { return letter >= range.first && letter <= range.last; }) ||
           kSymbols.find(letter) != std::u32string_view::npos;
}

}  // namespace

std::string SpecialStringDel(std::string_view pInputString) {
    std::u32string letters = utf8::utf8to32(utf8::replace_invalid(pInputString));
    std::erase_if(letters, [](char32_t letter) { return !isAllowed(letter); });
    return utf8::utf32to8(letters);
}

}  // namespace zelk::InputStringChecker
