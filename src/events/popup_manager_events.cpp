/*
 * Gives PopupManager its event popups: banners join a queue on the manager's own node, while the
 * rest act on a window or effect directly.
 */
#include "events/collection_mission_effects.h"
#include "events/event_pocket_effect.h"
#include "events/panel_event_web_view.h"
#include "events/special_mission_rows.h"
#include "foundation/popup/popup_manager.h"

namespace zelk {

// getOrAdd keeps one component, so successive results wait in one queue.
void PopupManager::Show_CollectionMission(uint8_t Shape, uint8_t Result) {
    node().getOrAdd<CollectionMissionBanners>().waiting_.push_back({Shape, Result});
}

void PopupManager::CollectionMissionExtendMenu_Hide() {
    if (const auto menu = ifOpen<CollectionMissionExtendMenu>()) menu->Hide();
}

// The first argument is ignored; just the message is queued.
void PopupManager::Show_SpecialMission(uint8_t, std::string message) {
    node().getOrAdd<SpecialMissionBanners>().waiting_.push_back(std::move(message));
}

void PopupManager::ShowEffect_Event_Pocket() {
    popupLayer(PopupLayer::Effects).createChild("Event_PocketEffect").add<Event_PocketEffect>();
}

void PopupManager::showEventWebView() {
    sharedWindow<Panel_EventWebView>().Show(true);
}

}  // namespace zelk
