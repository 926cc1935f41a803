#pragma once

#include <string_view>

#include "foundation/persistent_singleton.h"
#include "foundation/services/advertisement_records.h"

namespace zelk {

// Learns which ad channels are on from the web server, and passes that on.
class AdvertisementManager : public PersistentSingleton<AdvertisementManager> {
public:
    static constexpr std::string_view kNodeName = "AdvertisementManager";

    // Asks the web server. A failure leaves the channels as they are.
    void RequestAdvertisementUse();
    void Receive_AdvertisementUse(const SC_RST_ADVERTISEMENT_USE& record);
    const SC_RST_ADVERTISEMENT_USE& channels() const { return channels_; }

    // The tables mark their breaks with this. No edition shows an ad there.
    static void Init() {}

    // Whoever counts the day's videos listens, and connects the networks that are on.
    Signal<const SC_RST_ADVERTISEMENT_USE&> channelsArrived;

private:
    Routine EM_RequestAdvertisementUse();

    SC_RST_ADVERTISEMENT_USE channels_;
};

}  // namespace zelk
