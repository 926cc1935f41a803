#pragma once

#include "foundation/base_singleton.h"

namespace zelk {

// The running event offer.
class EventBuyInfoManager : public BaseSingleton<EventBuyInfoManager> {
public:
    struct {
        uint8_t Show_ = 0;
    } SC_EVENT_BUY_INFO_;
};

}  // namespace zelk
