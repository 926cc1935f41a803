#pragma once

#include "foundation/base_singleton.h"

namespace zelk {

// The piggy-bank event.
class PigEventManager : public BaseSingleton<PigEventManager> {
public:
    bool isUse() const { return false; }
};

}  // namespace zelk
