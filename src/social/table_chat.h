#pragma once

#include "engine/core/node.h"

namespace zelk {

class Panel_Chat;
class Panel_Emoticon;

// A table scene's chat window and emoticon picker.
struct TableChatWindows {
    // Empty at a table without chat.
    Ref<Panel_Chat> chat;
    Ref<Panel_Emoticon> emoticons;
};

// Makes both windows under `parent`, closed, where the scene's questions about open windows find them. Each sends in
// the domain of the game that UserInfoManager names; what the server relays, the table shows with its seats'
// Show_Chat and Show_Emoticon.
TableChatWindows addTableChat(Node& parent, bool withChat = true);

}  // namespace zelk
