#include "foundation/popup/popup_manager.h"
#include "foundation/unbuilt.h"

namespace zelk {

void PopupManager::ShowHideRefill() {
    Unbuilt("refill");
}

void PopupManager::Show_AllInRefill() {
    Unbuilt("refill");
}

}  // namespace zelk
