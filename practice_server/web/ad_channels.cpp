#include "foundation/services/advertisement_records.h"
#include "platform/json_record.h"
#include "practice_server/core/server.h"

namespace zelk::practice {

// Switches on the channels that the client has stand-ins for. Those take any key.
void installAdChannels(Server& server) {
    SC_RST_ADVERTISEMENT_USE record;
    const auto switchOn = [&record](ADVERTISEMENT_CHANNEL channel, ADVERTISEMENT_TYPE use, const char* videoKey) {
        record.Use_[static_cast<size_t>(channel)] = use;
        record.Data_[static_cast<size_t>(channel)] = {"practice", videoKey, "practice"};
    };
    switchOn(ADVERTISEMENT_CHANNEL::TAPJOY, ADVERTISEMENT_TYPE::BOTH, "practice");
    switchOn(ADVERTISEMENT_CHANNEL::UNITY_ADS, ADVERTISEMENT_TYPE::VIDEO, "practice");
    // The use byte 1 opens this offer wall; without a video key it is never chosen for a video.
    switchOn(ADVERTISEMENT_CHANNEL::TNK, ADVERTISEMENT_TYPE::VIDEO, "");

    const Json channels =
        Json::object({{"Use_", platform::toJson(record.Use_)}, {"Data_", platform::toJson(record.Data_)}});
    server.web().on("/CheckFunc/Select_Advertisement.php",
                    [reply = WebReply::json(channels)](const WebRequest&) { return reply; });
}

}  // namespace zelk::practice
