#include "login/typed_text.h"

#include "foundation/const_functions.h"
#include "foundation/strings/string_number.h"
#include "login/login_flow.h"
#include "ui/input.h"
#include "ui/text/trimmed.h"
#include "ui/text/utf16.h"

namespace zelk::login {
namespace {

constexpr int kShortestProviderId = 3;

}  // namespace

std::string trimmed(const Ref<ui::Input>& input) {
    return ui::trimmed(input->text());
}

void trimWhileTyping(ui::Input& input) {
    input.changed.connect(&input, [&input] {
        const std::string text = ui::trimmed(input.text());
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
