#include "foundation/popup/popup_manager.h"
#include "foundation/unbuilt.h"

namespace zelk {

void PopupManager::PIG_EVENT_Show() {
    Unbuilt("piggy bank");
}

void PopupManager::PIG_EVENT_Hide() {
    Unbuilt("piggy bank");
}

}  // namespace zelk
