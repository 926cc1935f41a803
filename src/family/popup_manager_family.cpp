/*
 * Shows the battle-finish banner with the given record, or hides it; hiding acts on an open banner
 * and ignores the record.
 */
#include "family/family_manager.h"
#include "family/view/panel_familly_effect.h"
#include "foundation/popup/popup_manager.h"

namespace zelk {

void PopupManager::Familly_Effect_(bool bShow, const SC_FM_RST_TERRITORY_BATTLE_FINISH& record) {
    if (bShow) {
        sharedWindow<Panel_Familly_Effect>().Show(&record);
    } else if (const auto banner = ifOpen<Panel_Familly_Effect>()) {
        banner->Hide();
    }
}

}  // namespace zelk
