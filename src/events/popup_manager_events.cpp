#include "events/collection_mission_effects.h"
#include "events/special_mission_rows.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/unbuilt.h"

namespace zelk {

void PopupManager::Show_CollectionMission(uint8_t Shape, uint8_t Result) {
    node().getOrAdd<CollectionMissionBanners>().waiting_.push_back({Shape, Result});
}

void PopupManager::CollectionMissionExtendMenu_Hide() {
    if (const auto menu = ifOpen<CollectionMissionExtendMenu>()) menu->Hide();
}

void PopupManager::Show_SpecialMission(uint8_t, std::string message) {
    node().getOrAdd<SpecialMissionBanners>().waiting_.push_back(std::move(message));
}

void PopupManager::ShowEffect_Event_Pocket() {
    Unbuilt("lucky pocket");
}

void PopupManager::showEventWebView() {
    Unbuilt("event web view");
}

}  // namespace zelk
