#pragma once

namespace zelk {

// Registers the device with the push service and keeps its token in the settings. Called once a start.
void registerForPushNotifications();

}  // namespace zelk
