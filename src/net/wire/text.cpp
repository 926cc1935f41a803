#include "net/wire/text.h"

#include <utf8cpp/utf8.h>

namespace zelk {
namespace {

constexpr char32_t kLastSingleUnit = 0xFFFF;

size_t unitsOf(char32_t character) {
    return character > kLastSingleUnit ? 2 : 1;
}

}  // namespace

size_t utf16Length(std::string_view text) {
    return utf8::utf8to16(utf8::replace_invalid(text)).size();
}

std::string cutToUtf16Length(std::string_view text, size_t units) {
    std::string valid = utf8::replace_invalid(text);
    size_t used = 0;
    for (auto position = valid.begin(); position != valid.end();) {
        const auto start = position;
        used += unitsOf(utf8::unchecked::next(position));
        if (used > units) {
            valid.erase(start, valid.end());
            break;
        }
    }
    return valid;
}

}  // namespace zelk
