#pragma once

#include <optional>

#include "platform/outside_services.h"

// Zidado account sign-in. The store's launcher starts it, not the login panel.
namespace zelk::LoginHandlerImpl {

void SignIn();
// Without an account when the sign-in has failed.
void OnResult(const std::optional<platform::SignInAccount>& account);

}  // namespace zelk::LoginHandlerImpl
