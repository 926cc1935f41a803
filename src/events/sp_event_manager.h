#pragma once

#include <cstdint>
#include <string>

#include "foundation/base_singleton.h"

namespace zelk {

// The special event.
class SP_EventManager : public BaseSingleton<SP_EventManager> {
public:
    uint8_t Result_ = 0;  // 0: there is none
    std::string URL_Button_;
};

}  // namespace zelk
