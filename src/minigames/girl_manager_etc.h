#pragma once

#include "foundation/base_singleton.h"

namespace zelk {

// The mascot event.
class GirlManager_ETC : public BaseSingleton<GirlManager_ETC> {
public:
    bool isUse() const { return false; }
};

}  // namespace zelk
