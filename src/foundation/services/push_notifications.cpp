#include "foundation/services/push_notifications.h"

#include "foundation/setting_info_manager.h"
#include "platform/outside_services.h"

namespace zelk {

void registerForPushNotifications() {
    platform::push().registerDevice(
        [](const std::string& token) { SettingInfoManager::Instance().SetPushToken(token); });
}

}  // namespace zelk
