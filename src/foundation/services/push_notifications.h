#pragma once

namespace zelk {

// Registers the device with the push service and keeps its token in the settings. Called once a start.
void registerForPushNotifications();
// Tells the push service which alerts the settings allow.
void updatePushSubscriptions();

}  // namespace zelk
