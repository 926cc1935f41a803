#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "foundation/popup/shared_window.h"
#include "foundation/unbuilt.h"
#include "social/protocol/lobby_chat_records.h"

namespace zelk {

// The public chat room.
class Panel_LobbyChat : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_LobbyChat_", WindowKind::FullScreen};

    void Show() { Unbuilt("lobby chat", Toast::Always); }
    void Refresh() { Unbuilt("lobby chat"); }

    std::vector<CHATROOM_CHATDATA> List_LobbyChat;  // oldest first
    uint8_t IsMore_ = 0;
};

}  // namespace zelk
