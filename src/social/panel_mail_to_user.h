#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "foundation/popup/shared_window.h"
#include "foundation/unbuilt.h"

namespace zelk {

// A message to one player. With a name given, the receiver is fixed to it.
class Panel_MailToUser : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_MailToUser_", WindowKind::FullScreen};

    void Show(int64_t /*pSeq*/, const std::string& /*pUserId*/, const std::string& /*pToUserName*/, bool /*pIsReply*/) {
        Unbuilt("messages", Toast::Always);
    }
};

}  // namespace zelk
