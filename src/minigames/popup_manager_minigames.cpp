/*
 * Opens the piggy bank window for the popup manager, and closes it only if it is open.
 */
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/shared_window.h"
#include "minigames/panel_pig_event.h"

namespace zelk {

void PopupManager::PIG_EVENT_Show() {
    sharedWindow<Panel_PIG_EVENT>().Show();
}

void PopupManager::PIG_EVENT_Hide() {
    if (const auto window = ifOpen<Panel_PIG_EVENT>()) window->Hide();
}

}  // namespace zelk
