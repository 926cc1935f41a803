#include "net/wire/text.h"

#include <utf8cpp/utf8.h>

#include "ui/text/utf16.h"

// Broken UTF-8 is measured as it will be sent: with a replacement character for each fault.
namespace zelk {

size_t utf16Length(std::string_view text) {
    return static_cast<size_t>(ui::utf16Length(utf8::replace_invalid(text)));
}

std::string cutToUtf16Length(std::string_view text, size_t units) {
    return ui::utf16Prefix(utf8::replace_invalid(text), static_cast<int>(units));
}

}  // namespace zelk
