#pragma once

#include "foundation/base_singleton.h"
#include "shop/protocol/catalogue_records.h"

namespace zelk {

// The event shop that the lobby may offer after the shop, until an event item is bought.
class EventBuyInfoManager : public BaseSingleton<EventBuyInfoManager> {
public:
    void Receive_EventBuyInfo(const SC_EVENT_BUY_INFO& info) { pSC_EVENT_BUY_INFO_ = info; }

    SC_EVENT_BUY_INFO pSC_EVENT_BUY_INFO_;
};

}  // namespace zelk
