#pragma once

#include <cstdint>
#include <string>

namespace zelk {

struct EVENT_PAGE_DATA;

// What a page's link does (LinkType_).
namespace EVENT_PAGE_LINK {
inline constexpr uint8_t NONE = 0;
inline constexpr uint8_t PICTURE = 1;
inline constexpr uint8_t WINDOW = 2;
inline constexpr uint8_t WEB_PAGE = 3;
}  // namespace EVENT_PAGE_LINK

// Opens the client window that an event page leads to (PanelIndex_ 1 to 13); any other number does nothing. The
// caller clears the popups first where it should.
void openEventPageWindow(uint8_t PanelIndex);

// The page of that number in the lobby's list, or null.
const EVENT_PAGE_DATA* findEventPage(int NoticeSeq);
// The window that page leads to; 0 for none, or for a page not in the list.
uint8_t eventPageWindow(int NoticeSeq);

// The pictures of a page of the lobby's list, on the web server, in the player's language.
std::string eventBannerUrl(int NoticeSeq, bool isLobby);
std::string eventLargerPictureUrl(int NoticeSeq);

}  // namespace zelk
