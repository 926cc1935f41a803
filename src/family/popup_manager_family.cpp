#include "foundation/popup/popup_manager.h"
#include "foundation/unbuilt.h"

namespace zelk {

void PopupManager::Familly_Effect_(bool, const SC_FM_RST_TERRITORY_BATTLE_FINISH&) {
    Unbuilt("family battle reward");
}

}  // namespace zelk
