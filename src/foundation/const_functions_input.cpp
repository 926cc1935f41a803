#include <algorithm>
#include <regex>

#include "foundation/const_functions.h"
#include "ui/text/utf16.h"

namespace zelk::ConstFunctions {
namespace {

constexpr size_t kShortestPassword = 5;
constexpr size_t kLongestPassword = 12;
constexpr size_t kShortestEmail = 5;
// The longest address that mail can carry. It also bounds the matcher, which recurses for each character.
constexpr size_t kLongestEmail = 254;
constexpr uint8_t kFourByteLead = 0xF0;

bool isAsciiLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

bool CheckEmail(std::string_view str_email) {
    static const std::regex kAddress(
        R"(^([\w.-]+)@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.)|(([\w-]+\.)+))([a-zA-Z]{2,4}|[0-9]{1,3})(\]?)$)");
    return str_email.size() >= kShortestEmail && str_email.size() <= kLongestEmail &&
           std::regex_match(str_email.begin(), str_email.end(), kAddress);
}

bool CheckPassword(std::string_view str_pw) {
    return str_pw.size() >= kShortestPassword && str_pw.size() <= kLongestPassword &&
           std::ranges::all_of(str_pw, isAsciiLetterOrDigit);
}

bool CheckNickName(std::string_view str_nickname) {
    return ui::utf16Length(str_nickname) > 1;
}

bool IsUTF3Byte(std::string_view str) {
    return std::ranges::none_of(str, [](char c) { return static_cast<uint8_t>(c) >= kFourByteLead; });
}

bool IsValidStr(std::string_view text) {
    return text.find_first_of("'\"\r\n") == std::string_view::npos;
}

}  // namespace zelk::ConstFunctions
