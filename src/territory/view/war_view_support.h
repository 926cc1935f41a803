#pragma once

// What the war's popups share: the notice, the message box, and the war's state.

#include <string>
#include <string_view>

#include "family/family_manager.h"

namespace zelk::war_view {

inline FamilyManager& family() {
    return FamilyManager::Instance();
}
inline SC_CW_CURRENT_INFO& war() {
    return family().SC_CW_CURRENT_INFO_;
}
// A war text by its key without the leading "CITYWAR_".
const std::string& text(std::string_view key);
// The floating notice of the war screens: 3 seconds, rising from -100 to 100.
void notice(std::string message);
// A message box with one button.
void messageBox(std::string message);
void click();
// Too close to the turn's end for orders: the message, and true.
bool refusedNearTurnEnd();

}  // namespace zelk::war_view
