/*
 * Opens the one shared notice window, then fills it with the given notice.
 */
#include "foundation/popup/popup_manager.h"
#include "lobby/notices/panel_notice.h"

namespace zelk {

void PopupManager::showNotice(const PopupDataNotice& notice) {
    sharedWindow<Panel_Notice>().Show();
    sharedWindow<Panel_Notice>().SetNotice(notice);
}

}  // namespace zelk
