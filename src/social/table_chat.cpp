/*
 * Builds each window as a component on its own new child of `parent`, then hands it to
 * adoptWindow; the emoticon picker is made with or without chat.
 */
#include "social/table_chat.h"

#include "social/panel_chat.h"
#include "social/panel_emoticon.h"

namespace zelk {

TableChatWindows addTableChat(Node& parent, bool withChat) {
    TableChatWindows windows;
    if (withChat) {
        windows.chat = parent.createChild(std::string(Panel_Chat::kWindow.name)).add<Panel_Chat>();
        adoptWindow(*windows.chat);
    }
    windows.emoticons = parent.createChild(std::string(Panel_Emoticon::kWindow.name)).add<Panel_Emoticon>();
    adoptWindow(*windows.emoticons);
    return windows;
}

}  // namespace zelk
