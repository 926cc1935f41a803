#include "foundation/popup/popup_manager.h"
#include "slots/panel_in_game_slot.h"
#include "widgets/table/seat_services.h"

namespace zelk::seat_services {

void hideInGameSlot() {
    if (const auto slot = PopupManager::GetInst()->Panel_InGameSlot_.ifOpen()) slot->Hide();
}

}  // namespace zelk::seat_services
