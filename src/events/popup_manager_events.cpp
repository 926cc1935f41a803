#include "foundation/popup/popup_manager.h"
#include "foundation/unbuilt.h"

namespace zelk {

void PopupManager::Show_CollectionMission(uint8_t, uint8_t) {
    Unbuilt("collection missions");
}

void PopupManager::CollectionMissionExtendMenu_Hide() {
    Unbuilt("collection missions");
}

void PopupManager::Show_SpecialMission(uint8_t, std::string) {
    Unbuilt("special missions");
}

void PopupManager::ShowEffect_Event_Pocket() {
    Unbuilt("lucky pocket");
}

void PopupManager::showEventWebView() {
    Unbuilt("event web view");
}

}  // namespace zelk
