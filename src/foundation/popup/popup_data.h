#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/enums/notice_type.h"

namespace zelk {

using PopupCallBack = std::function<void()>;

enum class BUTTON_TYPE : uint8_t { NORMAL, OK_CANCEL, USE_DELETE, UPDATE, SHOP };
enum class CLOSE_TYPE : uint8_t { CANCEL, OK, DELETE };

// A message box. A button without a callback only closes it.
struct PopupDataVOID {
    BUTTON_TYPE type = BUTTON_TYPE::NORMAL;
    std::string message;
    PopupCallBack ok;
    PopupCallBack cancel;
    PopupCallBack remove;
};

// One of the day's notices.
struct PopupDataNotice {
    int32_t NoticeID = 0;
    std::string message;
    NOTICE_TYPE NoticeType_ = NOTICE_TYPE::NONE;
};

}  // namespace zelk
