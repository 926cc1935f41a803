/*
 * Hides the in-game slot panel if it is open and otherwise does nothing.
 */
#include "foundation/popup/popup_manager.h"
#include "slots/panel_in_game_slot.h"
#include "widgets/table/seat_services.h"

namespace zelk::seat_services {

void hideInGameSlot() {
    if (const auto slot = ifOpen<Panel_InGameSlot>()) slot->Hide();
}

}  // namespace zelk::seat_services
