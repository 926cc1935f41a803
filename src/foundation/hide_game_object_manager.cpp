/*
 * Keeps the back-key stack: panels are pushed at the end, the back key takes from the end, and
 * each read through entries() first drops those whose panel is gone.
 */
#include "foundation/hide_game_object_manager.h"

#include <algorithm>

namespace zelk {

void HideGameObjectManager::Add_HideGameObject(Ref<Node> obj, std::function<void()> call_function) {
    if (obj && obj->activeSelf()) HideGameObject_List_.push_back({obj, std::move(call_function)});
}

void HideGameObjectManager::Delete_HideGameObject(Ref<Node> obj) {
    const auto entry = std::ranges::find(HideGameObject_List_, obj, &Entry::panel);
    if (entry != HideGameObject_List_.end()) HideGameObject_List_.erase(entry);
}

void HideGameObjectManager::Proc_Android_BackButton() {
    if (entries().empty()) return;
    // Taken off first: closing may open another panel, whose entry must stay.
    const Entry newest = std::move(HideGameObject_List_.back());
    HideGameObject_List_.pop_back();
    if (newest.close) newest.close();
}

const std::vector<HideGameObjectManager::Entry>& HideGameObjectManager::entries() {
    // A Ref tests false once its node is destroyed, so the back key never reaches the callback of
    // a dead panel.
    std::erase_if(HideGameObject_List_, [](const Entry& entry) { return !entry.panel; });
    return HideGameObject_List_;
}

}  // namespace zelk
