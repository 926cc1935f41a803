/*
 * Handles the three buttons of the in-game menu, each of which plays a click and, for settings and
 * cancel, closes the panel at once.
 */
#include "widgets/table/panel_in_game_menu.h"

#include "engine/core/scenes.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "net/active_table.h"
#include "ui/layout.h"

namespace zelk {
namespace {

// Time for the curtain to close.
constexpr double kLeaveDelaySeconds = 0.5;

}  // namespace

void Panel_InGameMenu::bind(const ui::Layout& view) {
    view.onClick("BTN_Lobby", this, &Panel_InGameMenu::OnBTN_Lobby);
    view.onClick("BTN_Setting", this, &Panel_InGameMenu::OnBTN_Setting);
    view.onClick("BTN_Cancel", this, &Panel_InGameMenu::OnBTN_Cancel);
}

void Panel_InGameMenu::OnBTN_Lobby() {
    playSound(SOUND_NUMBER::CLICK);
    const Ref<ActiveTable> table = openTable();
    // With no open table there is nothing to leave, and the panel stays open.
    if (!table) return;

    Hide();
    if (!table->mayLeaveNow()) {
        tell(STRING_NUMBER::CANT_LEAVE_TABLE_NOW);
        return;
    }
    // The request is made now but runs after the delay. It hangs on the persistent root, not on
    // this panel, which is already hidden by then.
    engine::after(scenes().persistentRoot(), kLeaveDelaySeconds, table->leaveRequest());
    table->beginLeaving();
}

void Panel_InGameMenu::OnBTN_Setting() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
    PopupManager::GetInst()->OnOffSetting(true);
}

void Panel_InGameMenu::OnBTN_Cancel() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

}  // namespace zelk
