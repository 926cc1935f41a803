#include "login/typed_text.h"

#include "foundation/const_functions.h"
#include "login/login_flow.h"
#include "ui/input.h"
#include "ui/text/utf16.h"

namespace zelk::login {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr int kShortestProviderId = 3;

}  // namespace

std::string trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::string trimmed(const Ref<ui::Input>& input) {
    return trimmed(input->text());
}

void trimWhileTyping(ui::Input& input) {
    input.changed.connect(&input, [&input] {
        const std::string text = trimmed(input.text());
        if (text != input.text()) input.setText(text);
    });
}

bool isAllowedNickname(std::string_view nickname) {
    const auto& words = StringManager::Instance();
    return ConstFunctions::IsUTF3Byte(nickname) && ConstFunctions::IsValidStr(nickname) && !words.IsMatched(nickname) &&
           !words.isBlockString(nickname);
}

bool isProviderId(std::string_view id) {
    return ui::utf16Length(id) >= kShortestProviderId;
}

bool acceptEmail(std::string_view email) {
    return require(ConstFunctions::CheckEmail(email), STRING_NUMBER::INPUT_EMAIL_CORRECTLY);
}

bool acceptPassword(std::string_view password) {
    return require(ConstFunctions::CheckPassword(password), STRING_NUMBER::PASSWORD_LIMIT);
}

}  // namespace zelk::login
