#pragma once

#include <functional>

// Each calls `granted` at once when the permission is held, and otherwise asks the player.
namespace zelk::AndroidPermissionsManager {

void RequestPermission_READ_EXTERNAL_STORAGE(std::function<void()> granted, std::function<void()> denied);
void RequestPermission_GET_ACCOUNTS(std::function<void()> granted, std::function<void()> denied);

}  // namespace zelk::AndroidPermissionsManager
