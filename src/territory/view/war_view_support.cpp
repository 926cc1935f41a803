/*
 * Fetches the war screens' texts, shows their notices and message boxes, and turns orders away
 * when the turn is nearly over.
 */
#include "territory/view/war_view_support.h"

#include "foundation/popup/popup_manager.h"
#include "foundation/resource_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"

namespace zelk::war_view {

const std::string& text(std::string_view key) {
    return StringManager::Instance().GetStringData("CITYWAR_" + std::string(key));
}

void notice(std::string message) {
    PopupManager::GetInst()->ShowNotify(ResourceManager::GetNotifyLabel(), std::move(message), 3, -100, 100, false);
}

void messageBox(std::string message) {
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL, std::move(message));
}

void click() {
    playSound(SOUND_NUMBER::CLICK);
}

bool refusedNearTurnEnd() {
    // The limit itself still passes: with ActionLimitSec_ at 10, an order with 10 seconds left
    // goes through and one with 9 gets the message.
    if (family().RemainTime_CurrTurn >= war().ActionLimitSec_) return false;
    messageBox(text("ENDTIME_NEAR_RESERVE_NEXT_TIME"));
    return true;
}

}  // namespace zelk::war_view
