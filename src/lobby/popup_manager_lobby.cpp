#include "foundation/popup/popup_manager.h"
#include "foundation/unbuilt.h"

namespace zelk {

void PopupManager::showNotice(const PopupDataNotice&) {
    Unbuilt("notices");
    ClosePopup(CLOSE_TYPE::OK);
}

}  // namespace zelk
