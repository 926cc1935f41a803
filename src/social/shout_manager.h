#pragma once

#include <cstdint>

#include "foundation/base_singleton.h"

namespace zelk {

// Lines for everyone to see.
class Shout_Manager : public BaseSingleton<Shout_Manager> {
public:
    uint8_t IsUse() const { return 0; }
};

}  // namespace zelk
