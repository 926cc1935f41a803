#include "foundation/popup/popup_manager.h"
#include "foundation/unbuilt.h"
#include "widgets/table/seat_services.h"

namespace zelk::seat_services {

void hideInGameSlot() {
    if (PopupManager::GetInst()->Panel_InGameSlot_.isOpen()) Unbuilt("in-game slot");
}

}  // namespace zelk::seat_services
