#pragma once

#include <string>

#include "foundation/popup/popup_data.h"
#include "foundation/strings/string_manager.h"

namespace zelk {

// Queues a message box that has only an OK button.
void tell(std::string message, PopupCallBack ok = {});
void tell(STRING_NUMBER message, PopupCallBack ok = {});

}  // namespace zelk
