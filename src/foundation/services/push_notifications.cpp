/*
 * Keeps the device token when the push service delivers it, and turns the stored alert settings
 * into topic subscriptions. Registration does both; a later change of settings needs only the
 * second.
 */
#include "foundation/services/push_notifications.h"

#include "foundation/setting_info_manager.h"
#include "platform/outside_services.h"

namespace zelk {

void registerForPushNotifications() {
    platform::push().registerDevice(
        [](const std::string& token) { SettingInfoManager::Instance().SetPushToken(token); });
    // Runs whether or not a token has arrived yet.
    updatePushSubscriptions();
}

void updatePushSubscriptions() {
    using Alert = SettingInfoManager::PushAlert;
    const auto& settings = SettingInfoManager::Instance();
    platform::push().setSubscribed(platform::PushTopic::General, settings.GetPushAlertEnable(Alert::General));
    platform::push().setSubscribed(platform::PushTopic::Night, settings.GetPushAlertEnable(Alert::Night));
}

}  // namespace zelk
