#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"

namespace zelk::ui {
class Input;
}

// The rules for what the account forms and the sign-in providers hand in.
namespace zelk::login {

inline constexpr int kMaxNicknameLength = 12;

std::string trimmed(const Ref<ui::Input>& input);
// Keeps blanks off both ends of the input while the player types.
void trimWhileTyping(ui::Input& input);

// Says nothing of the length, for which each form has its own rule.
bool isAllowedNickname(std::string_view nickname);
bool isProviderId(std::string_view id);

// Each tells the player when the text fails.
bool acceptEmail(std::string_view email);
bool acceptPassword(std::string_view password);

}  // namespace zelk::login
