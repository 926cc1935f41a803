#pragma once

#include <cstdint>
#include <string>

#include "foundation/base_singleton.h"
#include "foundation/unbuilt.h"

namespace zelk {

enum class PERIOD_EVENT_STATE : uint8_t { NONE, RUNNING, ISSUED, FINISH };

// The period event.
class CouponManager_ETC : public BaseSingleton<CouponManager_ETC> {
public:
    void Clear() { Unbuilt("period event", Toast::Never); }
    PERIOD_EVENT_STATE Result = PERIOD_EVENT_STATE::NONE;
    std::string URL_Button;
};

}  // namespace zelk
