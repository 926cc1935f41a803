#pragma once

#include "platform/http.h"

namespace zelk::login {

// How the password reset and the verification requests describe the client: the usual fields, with the market among
// them.
http::Form accountFormFields();

}  // namespace zelk::login
