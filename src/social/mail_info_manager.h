#pragma once

#include <cstdint>
#include <optional>

#include "foundation/base_singleton.h"
#include "foundation/unbuilt.h"
#include "social/protocol/user_message_records.h"

namespace zelk {

// The player's mails and messages from other players.
class MailInfoManager : public BaseSingleton<MailInfoManager> {
public:
    void Clear() { Unbuilt("mailbox", Toast::Never); }
    // Of both kinds together.
    int mailCount() const { return 0; }

    std::optional<SC_RST_USERMESSAGE_INFO> SC_RST_USERMESSAGE_INFO_;
    bool IsNeedToRequest_UserMessage = true;
    int64_t LastSeq_UserMessage_ = 0;
};

}  // namespace zelk
