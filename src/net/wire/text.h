#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace zelk {

// The length of UTF-8 text in the wire's measure, UTF-16 code units.
size_t utf16Length(std::string_view text);

// The longest start of the text that has at most `units` code units and ends between characters.
std::string cutToUtf16Length(std::string_view text, size_t units);

// A text field. On the wire it is a count and a block of N UTF-16 code units; in memory it is an
// ordinary UTF-8 string. Text that does not fit is cut when it is written.
template <size_t N>
struct Text : std::string {
    static constexpr size_t kUnits = N;

    Text() = default;
    Text(const char* text) : std::string(text) {}
    Text(std::string_view text) : std::string(text) {}
    Text(std::string text) : std::string(std::move(text)) {}
    using std::string::operator=;

    bool fits() const { return utf16Length(*this) <= N; }
};

// A text field whose count may not exceed its block: a record that says otherwise cannot be read, and the frame
// ends the connection it came by. Written as `Text` is.
template <size_t N>
struct StrictText : Text<N> {
    static constexpr bool kCountMustFit = true;

    using Text<N>::Text;
    using std::string::operator=;
};

}  // namespace zelk
