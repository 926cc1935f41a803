#include "foundation/popup/popup_manager.h"
#include "lobby/notices/panel_notice.h"

namespace zelk {

void PopupManager::showNotice(const PopupDataNotice& notice) {
    Panel_Notice_->Show();
    Panel_Notice_->SetNotice(notice);
}

}  // namespace zelk
