/*
 * Finds an event page in the lobby's list, opens the window it leads to and builds its picture
 * addresses. Manager_ETC is read at each call, so answers follow the list it holds at that moment.
 */
#include "events/event_page_links.h"

#include "family/family_manager.h"
#include "foundation/const_functions.h"
#include "lobby/etc/manager_etc.h"
#include "lobby/notices/lobby_shortcuts.h"
#include "lobby/notices/notice_records.h"

namespace zelk {
namespace {

constexpr uint8_t kFamily = 11;
constexpr uint8_t kLast = 13;

}  // namespace

void openEventPageWindow(uint8_t PanelIndex) {
    if (PanelIndex == 0 || PanelIndex > kLast) return;
    // Without families the lobby's family button would show the buddies; an event page leads nowhere then.
    if (PanelIndex == kFamily && !FamilyManager::Instance().IsUse()) return;
    openLobbyWindow(static_cast<PANEL_INDEX>(PanelIndex));
}

const EVENT_PAGE_DATA* findEventPage(int NoticeSeq) {
    return Manager_ETC::Instance().GetEventPageData(NoticeSeq);
}

uint8_t eventPageWindow(int NoticeSeq) {
    const EVENT_PAGE_DATA* page = findEventPage(NoticeSeq);
    // The 0 can go straight to openEventPageWindow, which ignores it.
    return page ? page->PanelIndex_ : 0;
}

// The number is not looked up in the list, so an address comes back even for a page that is not
// there.
std::string eventBannerUrl(int NoticeSeq, bool isLobby) {
    return ConstFunctions::GetEventViewPicURL(Manager_ETC::Instance().SC_RST_EVENT_PAGE_.FolderName_, NoticeSeq,
                                              isLobby);
}

std::string eventLargerPictureUrl(int NoticeSeq) {
    return ConstFunctions::GetEventViewSubPicURL(Manager_ETC::Instance().SC_RST_EVENT_PAGE_.FolderName_, NoticeSeq);
}

}  // namespace zelk
