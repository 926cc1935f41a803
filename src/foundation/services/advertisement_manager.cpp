/*
 * Fetches the ad channel settings from the web server, keeps them and announces them to listeners;
 * it also defines the two ad requests to the game server. A fetch runs as a routine and ends in
 * Receive_AdvertisementUse, which can be called directly with a record too.
 */
#include "foundation/services/advertisement_manager.h"

#include "engine/core/log.h"
#include "foundation/const_values.h"
#include "net/send_functions.h"
#include "net/web/www_manager.h"
#include "platform/json_record.h"

namespace zelk {

void SendFunctions::ETC_Send_Advertisemnt_Reward(ADVERTISEMENT_CHANNEL channel) {
    SendPacket(CS_REQ_ADVERTISEMENT_REWARD{.Advertisement_Index_ = channel});
}

void SendFunctions::Req_TapJoy_Use_Point(int32_t points) {
    SendPacket(CS_REQ_TAPJOY_USE_POINT{.Point_ = points});
}

void AdvertisementManager::RequestAdvertisementUse() {
    startRoutine(EM_RequestAdvertisementUse());
}

void AdvertisementManager::Receive_AdvertisementUse(const SC_RST_ADVERTISEMENT_USE& record) {
    // Stored before the signal goes out, so a listener that calls channels() already sees the new
    // record.
    channels_ = record;
    channelsArrived.emit(channels_);
}

Routine AdvertisementManager::EM_RequestAdvertisementUse() {
    const auto response = co_await http::post(ConstValues::WebServerIP_ + "/CheckFunc/Select_Advertisement.php",
                                              WWWManager::commonForm());
    const Json reply = response.json();
    // Without this array the reply is no channel list; leaving here keeps the previous record and
    // emits nothing.
    if (!reply["Use_"].isArray()) {
        log::warning("No ad channels: {}", response.whyUnreadable());
        co_return;
    }
    Receive_AdvertisementUse(platform::fromJson<SC_RST_ADVERTISEMENT_USE>(reply));
}

}  // namespace zelk
