#pragma once

#include "foundation/base_singleton.h"

namespace zelk {

// The ladder game.
class LadderManager : public BaseSingleton<LadderManager> {
public:
    bool IsUse() const { return false; }
};

}  // namespace zelk
